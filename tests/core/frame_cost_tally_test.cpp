/*
 * Feeds frame costs in milliseconds to a tally and checks its count and percentiles. Expected
 * values need only match to within a bin, because the tally does not keep exact costs.
 */
#include "platform/core/frame_cost_tally.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// One bin of the tally.
constexpr double kBin = 0.011;

struct Case {
  const char* name;
  std::vector<double> frames;
  double median;
  double p99;
};

TEST(FrameCostTally, MedianAndNinetyNinthPercentileToTheBin) {
  // Costs beyond the bins can't be told apart, so even the median of 250 and 300 comes out as the
  // slowest, 300. Negative and not-a-number costs still add to the count.
  const std::vector<Case> cases = {
      {"no frames", {}, 0.0, 0.0},
      {"one frame", {6.5}, 6.5, 6.5},
      {"odd count", {3.0, 1.0, 2.0}, 2.005, 3.0},
      {"all alike", std::vector<double>(99, 5.0), 5.0, 5.0},
      {"slower than the bins: the slowest frame", {250.0, 300.0}, 300.0, 300.0},
      {"negative and not-a-number costs count as zero", {-1.0, std::numeric_limits<double>::quiet_NaN()}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::FrameCostTally tally;
    for (double ms : c.frames) tally.record(ms);
    EXPECT_EQ(tally.count(), static_cast<std::int64_t>(c.frames.size()));
    EXPECT_NEAR(tally.percentile(0.5), c.median, kBin);
    EXPECT_NEAR(tally.percentile(0.99), c.p99, kBin);
  }
}

TEST(FrameCostTally, OneSlowFrameInAHundredIsTheNinetyNinthPercentileOnlyPastIt) {
  engine::FrameCostTally tally;
  for (int i = 0; i < 99; ++i) tally.record(4.0);
  tally.record(40.0);
  // Of 100 frames the 99th in order is the last 4 ms one. With 101 frames the rank is 99.99,
  // rounded up to 100, which is the first 40 ms frame.
  EXPECT_NEAR(tally.percentile(0.99), 4.005, kBin);
  tally.record(40.0);
  EXPECT_NEAR(tally.percentile(0.99), 40.005, kBin);
  EXPECT_NEAR(tally.percentile(0.5), 4.005, kBin);
}

}  // namespace
