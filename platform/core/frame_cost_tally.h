#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The cost of drawn frames, gathered into bins of 10 microseconds up to 100 ms (slower frames
// share the last bin, and the slowest is kept apart), so that a run of any length keeps a fixed
// few kilobytes and records a frame without allocating.
class FrameCostTally {
 public:
  void record(double ms);
  std::int64_t count() const { return count_; }
  // The cost that the given share of the frames (0.5: the median, 0.99) did not exceed, to the
  // bin's 10 microseconds; 0 with no frames.
  double percentile(double share) const;

 private:
  static constexpr int kBins = 10000;
  static constexpr double kBinMs = 0.01;
  std::array<std::uint32_t, kBins> bins_{};
  std::int64_t count_ = 0;
  double slowest_ = 0.0;
};

}  // namespace engine
