/*
 * Computes ring counts, next level numbers and progress, widening to 64 bits or testing the limit
 * first so that no 32-bit level overflows.
 */
#include "helix/level_numbers.h"

#include <algorithm>
#include <limits>

namespace level_numbers {

std::int32_t ringsBeforeLast(std::int32_t level) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{level} + 5, kMaxRingsBeforeLast));
}

std::int64_t shownNextLevel(std::int32_t level) { return std::int64_t{level} + 1; }

std::int32_t storedNextLevel(std::int32_t level) {
  return level == std::numeric_limits<std::int32_t>::max() ? level : level + 1;
}

std::int32_t progressPercent(std::int32_t passed, std::int32_t rings) {
  if (rings == 0) return 0;
  // Multiplying before dividing keeps the precision: 3 of 8 rings is 300 / 8, so 37, where 3 / 8
  // would already be 0.
  const std::int64_t percent = std::int64_t{passed} * 100 / rings;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(percent, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace level_numbers
