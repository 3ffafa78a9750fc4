/*
 * Checks that blocks from the pool are aligned to 16 bytes, writable over their whole requested
 * size and, up to 8192 bytes, reused by the next request of the same size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/core/block_pool.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The reuse check is switched off under AddressSanitizer. The __has_feature test sits in a nested
// #if because a compiler without that macro could not parse it in the same condition.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

class BlockPoolSizes : public testing::TestWithParam<std::size_t> {};

// Components with glm members need 16 bytes; a block must hold all it was asked for.
TEST_P(BlockPoolSizes, BlocksAreAlignedAndWholeAndComeBackForTheNextOfTheirSize) {
  const std::size_t size = GetParam();
  void* first = engine::block_pool::allocate(size);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 16, 0u);
  std::memset(first, 0xab, size);
  engine::block_pool::release(first);
  void* second = engine::block_pool::allocate(size);
  if (!kSanitized && size <= 8192) {
    EXPECT_EQ(second, first) << "a released block serves the next request";
  }
  engine::block_pool::release(second);
}

// 1, 33 and 200 are not multiples of 16, and 8192 and 8193 stand on either side of the reuse
// limit.
INSTANTIATE_TEST_SUITE_P(Sizes, BlockPoolSizes, testing::Values(1, 16, 33, 200, 8192, 8193, 100000));

}  // namespace
