#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The ranges are drawn by this code, not by the standard library's distributions, whose
// algorithms differ from one library to the next (libstdc++ on the desktop, libc++ in the
// browser): a seed then makes the same game everywhere.

std::int32_t Random::range(std::int32_t min, std::int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  // Work in 64 bits: maxExclusive - 1 - min can exceed the 32-bit range. Draws above the last
  // whole multiple of the span are redrawn, so that every value is equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
  if (min > max) std::swap(min, max);
  if (!(max > min)) return min;
  // 24 random bits, a float's precision, as a fraction in [0, 1] with both ends reachable.
  constexpr double kSteps = static_cast<double>((1u << 24) - 1);
  const double unit = static_cast<double>(engine_() >> 40) / kSteps;
  const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
  return std::clamp(static_cast<float>(value), min, max);
}

}  // namespace engine
