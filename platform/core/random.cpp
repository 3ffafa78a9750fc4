#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int32_t Random::range(std::int32_t min, std::int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  // Work in 64 bits: maxExclusive - 1 - min can exceed the 32-bit range.
  std::uniform_int_distribution<std::int64_t> pick(min, static_cast<std::int64_t>(maxExclusive) - 1);
  return static_cast<std::int32_t>(pick(engine_));
}

float Random::range(float min, float max) {
  if (min > max) std::swap(min, max);
  if (!(max > min)) return min;
  // uniform_real_distribution excludes its upper end; nextafter brings it in.
  std::uniform_real_distribution<float> pick(min, std::nextafter(max, INFINITY));
  return std::clamp(pick(engine_), min, max);
}

}  // namespace engine
