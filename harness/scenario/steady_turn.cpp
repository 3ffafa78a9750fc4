/*
 * Adds rate times delta time at each update: 45 degrees per second over 0.02 s gives 0.9 degrees.
 */
#include "harness/scenario/steady_turn.h"

#include "platform/core/runtime.h"

namespace scenario {

void SteadyTurn::update() { object().rotateSelf({0.0f, degreesPerSecond * engine::time().deltaTime(), 0.0f}); }

}  // namespace scenario
