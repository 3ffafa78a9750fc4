#pragma once

#include <cstdint>

// Counts the heap allocations of the whole process through the replaced global operator new.
namespace alloc_count {

// Whether this build counts: the address sanitizer brings an operator new of its own.
bool counting();
std::int64_t allocations();

}  // namespace alloc_count
