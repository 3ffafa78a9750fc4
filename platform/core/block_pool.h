#pragma once

#include <cstddef>
#include <new>

// Memory for what a game makes and drops all the time (scene objects, their components and
// lists, physics pairs), handed out from free lists of a few block sizes that keep their blocks
// for the life of the process. Once the game has held as many blocks of a size as it needs at
// most, making and dropping such things costs no trip to the heap.
namespace engine::block_pool {

// Never null: throws std::bad_alloc when the heap has no more. Requests larger than the
// largest block go to the heap directly. Blocks are aligned to 16 bytes.
void* allocate(std::size_t size);
void release(void* block) noexcept;

// An allocator for standard containers whose storage comes and goes with the objects that own them.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(block_pool::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { block_pool::release(p); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::block_pool
