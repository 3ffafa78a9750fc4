/*
 * Checks the random ranges and the one-frame life of input edges. Random generators get fixed
 * seeds, so a run draws the same values each time; input tests play the frame loop themselves by
 * calling endFrame between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "platform/core/random.h"
#include "platform/input/input_state.h"

namespace {

TEST(Random, IntegerRangeExcludesUpperEnd) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(1, 4));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(random.range(1, 1), 1) << "an empty range yields its lower end";
  // Ends given the wrong way round count as an empty range and also yield the first argument.
  EXPECT_EQ(random.range(5, -5), 5);
}

// A range wider than 2^31 values: a 32-bit difference of its ends would wrap round and pile the
// draws up at one end or fail outright.
TEST(Random, IntegerRangeWiderThan31BitsSpreadsOverBothHalves) {
  engine::Random random(7);
  // Each starts at the opposite extreme, so the first draw replaces both.
  int lowest = INT_MAX, highest = INT_MIN;
  for (int i = 0; i < 1000; ++i) {
    const int x = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(x, INT_MAX) << "the upper end is excluded";
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  // Draws must reach the lowest and highest quarters of the int range, not merely both signs.
  EXPECT_LT(lowest, INT_MIN / 2);
  EXPECT_GT(highest, INT_MAX / 2);
  EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(random.range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(Random, FloatRangeIncludesBothEndsAndSeedRepeats) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    const float x = a.range(-1.0f, 1.0f);
    EXPECT_GE(x, -1.0f);
    EXPECT_LE(x, 1.0f);
    // Both generators draw once per pass; an extra draw from either would put the sequences out of
    // step.
    EXPECT_EQ(x, b.range(-1.0f, 1.0f));
  }
  EXPECT_EQ(a.range(2.5f, 2.5f), 2.5f);
}

TEST(Input, PressAndReleaseEdgesLastOneFrame) {
  engine::InputState input;
  input.pressPointer({10, 20});
  input.releasePointer({30, 20});
  // Press and release fell into the same frame: both edges are seen although the pointer is no
  // longer held, so a quick tap isn't lost.
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(input.pointerHeld());
  input.endFrame();
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_FALSE(input.pointerReleased());

  input.pressButton("Fire1");
  input.pressPointer({10, 20});
  input.movePointer({40, 20});
  EXPECT_TRUE(input.buttonDown("Fire1"));
  EXPECT_GT(input.axisRaw("Mouse X"), 0.0f);
  // Button names are case-sensitive.
  EXPECT_FALSE(input.buttonDown("fire1"));
  input.endFrame();
  input.pressButton("Fire1");  // still held: no second press
  EXPECT_FALSE(input.buttonDown("Fire1"));
  EXPECT_TRUE(input.button("Fire1"));
  // The pointer is still held but has not moved since endFrame, so the motion of the last frame
  // must be gone.
  EXPECT_FLOAT_EQ(input.axisRaw("Mouse X"), 0.0f);
  input.releaseKey(engine::Key::Escape);
  EXPECT_FALSE(input.keyUp(engine::Key::Escape)) << "a release without a press is no key-up";
}

}  // namespace
