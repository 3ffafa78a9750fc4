/*
 * Counts heap allocations by defining the malloc family and operator new in the executable, each
 * adding to one atomic counter before passing the work to the C library. Tests read the counter
 * before and after a stretch of code and compare. Under the address sanitizer the replacements are
 * left out and counting() returns false, so a test must ask it first: the counter then stays at 0
 * whatever is allocated.
 */
#include "tests/alloc/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature. The test is nested because a preprocessor
// without that feature could not parse the inner line.
#define RINGFALL_ALLOC_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro instead. Defining the name twice with the same value is allowed.
#define RINGFALL_ALLOC_SANITIZED 1
#endif

namespace {
// Initialised at compile time, so it is ready for allocations made before any constructor of this
// program has run.
std::atomic<std::int64_t> allocated{0};
}

namespace alloc_count {

#ifdef RINGFALL_ALLOC_SANITIZED
bool counting() { return false; }
#else
bool counting() { return true; }
#endif

// Relaxed order is enough for a plain tally: each addition is kept, but no other memory is ordered
// by it.
std::int64_t allocations() { return allocated.load(std::memory_order_relaxed); }

}  // namespace alloc_count

#ifndef RINGFALL_ALLOC_SANITIZED

// The C library's allocator under its own names. The executable's malloc family below takes the
// place of the C library's for every library of the process (the C++ runtime, SDL, FreeType,
// HarfBuzz, Bullet, Box2D), counts, and hands the work to these.
extern "C" {
// Calling malloc from the replacement below would call itself without end; these glibc entry
// points avoid that.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

// Must not allocate, since it runs inside malloc. It is called before the attempt, so a failed
// allocation counts too.
void count() { allocated.fetch_add(1, std::memory_order_relaxed); }

// n & (n - 1) clears the lowest set bit: 16 & 15 is 0, while 24 & 23 leaves 16.
bool powerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
  count();
  return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) noexcept {
  count();
  return __libc_calloc(n, size);
}

// Growing or moving a block is an allocation; so is realloc(nullptr, n). Shrinking to nothing frees.
void* realloc(void* p, std::size_t size) noexcept {
  if (size != 0 || !p) count();
  return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

// Errors come back as the return value and *out is then left as it was. A bad alignment is turned
// down before counting: with 8-byte pointers, 4 is a power of two but 4 % 8 is not 0.
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (!powerOfTwo(alignment) || alignment % sizeof(void*) != 0) return 22;  // EINVAL
  count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}

// Serves the blocks of all the functions above, aligned ones included, as they come from the same
// C library heap. Frees are not counted, so the tally never goes down.
void free(void* p) noexcept { __libc_free(p); }

}  // extern "C"

// operator new goes through the counted malloc above, so each allocation counts once.
namespace {

// A request for 0 bytes asks for 1, because malloc(0) may return null and that would be taken for
// a failure.
void* allocate(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  const auto alignment = static_cast<std::size_t>(align);
  if (void* p = memalign(alignment, size ? size : alignment)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms share the throwing helper and turn its exception into null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return allocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return allocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}

// Every form ends in free, which needs neither the size nor the alignment. They must stay paired
// with the operators above, whose blocks come from malloc and memalign.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#endif
