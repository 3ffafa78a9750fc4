/*
 * Points Bullet's allocator hooks, which are global to the process, at the block pool.
 */
#include "platform/physics3d/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <new>

#include "platform/core/block_pool.h"

namespace engine::physics_detail {
namespace {

void* allocate(std::size_t size) {
  // Failure becomes a null result, as with malloc, so no exception leaves this hook.
  try {
    return block_pool::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void release(void* block) { block_pool::release(block); }

}  // namespace

BulletMemory::BulletMemory() {
  // A local static is initialised once, so later worlds skip the installation.
  static const bool installed = [] {
    btAlignedAllocSetCustom(allocate, release);
    return true;
  }();
  (void)installed;
}

}  // namespace engine::physics_detail
