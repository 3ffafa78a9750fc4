#include "platform/core/frame_cost_tally.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameCostTally::record(double ms) {
  if (!(ms >= 0.0)) ms = 0.0;
  const int bin = static_cast<int>(std::min(ms / kBinMs, static_cast<double>(kBins - 1)));
  ++bins_[static_cast<std::size_t>(bin)];
  ++count_;
  slowest_ = std::max(slowest_, ms);
}

double FrameCostTally::percentile(double share) const {
  if (count_ == 0) return 0.0;
  // The rank of the frame asked for, counted from 1: the nearest-rank definition.
  const auto rank =
      std::clamp(static_cast<std::int64_t>(std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_))),
                 std::int64_t{1}, count_);
  std::int64_t seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins_[static_cast<std::size_t>(bin)];
    if (seen < rank) continue;
    if (bin == kBins - 1) return slowest_;
    // The bin's middle, never past the slowest frame seen.
    return std::min((bin + 0.5) * kBinMs, slowest_);
  }
  return slowest_;
}

}  // namespace engine
