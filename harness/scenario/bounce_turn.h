#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Runtime;
}

// The fixed timing scenario "bounce-turn", for comparing engines side by side: the game scene of
// the stored level as usual, except that the top ring is whole, the tower turns at a steady
// 45 degrees per second instead of following input, and the ball (which only ever moves up and
// down) bounces on the top ring; every ring still makes its passage test every frame.
namespace scenario {

inline constexpr std::string_view kBounceTurn = "bounce-turn";

struct Timing {
  std::int64_t frames = 0;
  // Wall time of the timed frames alone, without loading and building the tower.
  double wallSeconds = 0.0;
};

// Sets the scenario up on the game scene just loaded (before its first frame) and runs the
// set-up frames, after which the tower is built and simulated; false (logged) without a tower.
bool prepareBounceTurn(engine::Runtime& runtime, float frameTime);

// Prepares the scenario, then runs `frames` timed frames of `frameTime` seconds.
Timing runBounceTurn(engine::Runtime& runtime, std::int64_t frames, float frameTime);

}  // namespace scenario
