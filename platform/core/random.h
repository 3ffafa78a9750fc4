#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared random generator. Ranges follow the game's conventions: integers exclude the upper
// end, floats include both ends.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

  void seed(std::uint64_t value) { engine_.seed(value); }

  // A uniform integer in [min, max); returns min when the range is empty.
  std::int32_t range(std::int32_t min, std::int32_t maxExclusive);
  // A uniform float in [min, max]; the ends may come in either order.
  float range(float min, float max);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
