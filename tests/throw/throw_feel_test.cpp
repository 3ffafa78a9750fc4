// How generous the throw is, measured as a player meets it: straight swipes from short to long,
// each from the ball at rest in the pocket. Game time, counted in physics steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/throw/straight_throws.h"

namespace {

// sweep and scoringBands must get the same step, since the limit for joining bands is derived from
// it.
constexpr float kEvery = 5.0f;

std::string describe(const std::vector<straight_throws::Band>& bands) {
  std::string text;
  for (const auto& b : bands)
    text += " " + std::to_string(static_cast<int>(b.from)) + "-" + std::to_string(static_cast<int>(b.to));
  return text;
}

TEST(ThrowFeel, ARangeOfSwipesScoresAndTheBallIsSoonBackAndStill) {
  const std::vector<straight_throws::Outcome> outcomes = straight_throws::sweep(200.0f, 1500.0f, kEvery);
  const std::vector<straight_throws::Band> bands = straight_throws::scoringBands(outcomes, kEvery);
  ASSERT_FALSE(bands.empty());
  const auto widest = *std::max_element(bands.begin(), bands.end(),
                                        [](const auto& a, const auto& b) { return a.to - a.from < b.to - b.from; });
  // Both ends of a band are scoring lengths, so 70 px at steps of 5 takes at least 15 scoring
  // swipes in a row.
  EXPECT_GE(widest.to - widest.from, 70.0f) << "scoring swipes (px):" << describe(bands);

  std::vector<float> returns;
  for (const auto& o : outcomes) {
    if (!o.scored) continue;
    // The assertion guards the dereference below; basketAt needs none, as throwOnce sets it
    // together with scored.
    ASSERT_TRUE(o.backAtRest) << o.swipe << " px: the ball never came back to rest";
    returns.push_back(*o.backAtRest - *o.basketAt);
  }
  std::sort(returns.begin(), returns.end());
  // A band exists, so at least one swipe scored and returns is not empty here. With an even count
  // this takes the upper middle value: the third of four.
  EXPECT_LE(returns[returns.size() / 2], 2.3f) << "median seconds from the basket to the ball lying still";
  EXPECT_LE(returns.back(), 3.3f) << "slowest seconds from the basket to the ball lying still";
}

TEST(ThrowFeel, SoftAndFarTooHardSwipesDoNotScore) {
  const struct {
    float swipe;
    bool leaves;
  } cases[] = {{300.0f, false}, {500.0f, false}, {1600.0f, true}};
  for (const auto& c : cases) {
    const straight_throws::Outcome o = straight_throws::throwOnce(c.swipe);
    EXPECT_FALSE(o.scored) << c.swipe;
    EXPECT_EQ(o.leftTheCage, c.leaves) << c.swipe;
    // A ball that leaves the cage ends throwOnce before any rest time is set.
    if (!c.leaves) {
      EXPECT_TRUE(o.backAtRest) << c.swipe << " px: a short throw rolls back too";
    }
  }
}

}  // namespace
