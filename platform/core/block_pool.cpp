#include "platform/core/block_pool.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace engine::block_pool {
namespace {

// Under the address sanitizer every block goes back to the heap, so that a use after release is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReturnToHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kReturnToHeap = true;
#else
constexpr bool kReturnToHeap = false;
#endif
#else
constexpr bool kReturnToHeap = false;
#endif

// Block sizes, each about 1.5 times the one before.
constexpr std::array<std::size_t, 16> kSizes{32,  48,  64,   96,   128,  192,  256,  384,
                                             512, 768, 1024, 1536, 2048, 3072, 4096, 8192};
constexpr std::size_t kDirect = kSizes.size();
// Before each block: the index of its size, in room that keeps the block 16-byte aligned.
constexpr std::size_t kHeader = 16;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::mutex mutex;
  std::array<FreeBlock*, kSizes.size()> free{};
};
// Never destroyed: blocks may be released by destructors that run at exit.
Lists& lists() {
  static Lists* const all = new Lists;
  return *all;
}

std::size_t sizeIndex(std::size_t size) {
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    if (size <= kSizes[i]) return i;
  }
  return kDirect;
}

}  // namespace

void* allocate(std::size_t size) {
  const std::size_t index = sizeIndex(size);
  if (index < kDirect) {
    Lists& all = lists();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (FreeBlock* block = all.free[index]) {
      all.free[index] = block->next;
      return block;
    }
  }
  auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + (index < kDirect ? kSizes[index] : size)));
  if (!raw) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(raw) = index;
  return raw + kHeader;
}

void release(void* block) noexcept {
  if (!block) return;
  unsigned char* raw = static_cast<unsigned char*>(block) - kHeader;
  const std::size_t index = *reinterpret_cast<std::size_t*>(raw);
  if (index == kDirect || kReturnToHeap) {
    std::free(raw);
    return;
  }
  Lists& all = lists();
  std::lock_guard<std::mutex> lock(all.mutex);
  auto* entry = static_cast<FreeBlock*>(block);
  entry->next = all.free[index];
  all.free[index] = entry;
}

}  // namespace engine::block_pool
