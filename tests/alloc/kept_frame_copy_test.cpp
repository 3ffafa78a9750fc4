#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/render_list.h"
#include "tests/alloc/allocation_counter.h"

namespace {

// A window keeps a copy of the frame it shows; copying the next drawn frame into it allocates
// nothing once it has reached its capacity, however the number of sprite batches moves.
TEST(KeptFrameCopy, AllocatesNothingAsTheBatchesComeAndGo) {
  if (!alloc_count::counting()) GTEST_SKIP() << "the sanitizer's allocator replaces the counting one";
  const auto frameWith = [](int batches) {
    engine::RenderList list;
    list.opaque.resize(8);
    for (int i = 0; i < batches; ++i) {
      engine::SpriteBatch batch;
      batch.vertices.resize(static_cast<std::size_t>(6 * (i + 1)));
      list.sprites.push_back(std::move(batch));
    }
    return list;
  };
  const engine::RenderList few = frameWith(1), many = frameWith(4);
  engine::RenderList shown;
  for (int i = 0; i < 4; ++i) shown.copyDrawnFrom(i % 2 ? few : many);
  const std::int64_t before = alloc_count::allocations();
  for (int i = 0; i < 20; ++i) {
    shown.copyDrawnFrom(i % 2 ? few : many);
    ASSERT_TRUE(shown.drawsSameAs(i % 2 ? few : many));
  }
  EXPECT_EQ(alloc_count::allocations() - before, 0);
}

}  // namespace
