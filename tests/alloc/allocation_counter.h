#pragma once

#include <cstdint>

// Counts the heap allocations of the whole process: the executable's own malloc, calloc,
// realloc and aligned allocations stand in for the C library's (so every library's allocations
// count), and the replaced global operator new goes through them.
namespace alloc_count {

// Whether this build counts: the address sanitizer brings an allocator of its own.
bool counting();
std::int64_t allocations();

}  // namespace alloc_count
