#pragma once

#include "harness/autoplay/tower_view.h"

namespace autoplay {

struct SteeringLimits {
  // How far the bot turns the tower in one frame, in degrees (a quick but human swipe).
  float maxTurn = 9.0f;
  float frameTime = 1.0f / 60.0f;
  float gravity = 9.81f;
};

// The change of the ball's angle around the tower to make this frame, in degrees. The bot keeps
// still while the ball is level with a ring or about to land; otherwise it brings the middle of
// a gap of the ring below under the ball, or, when no gap can be reached before the ball lands,
// the safe spot from which the nearest gap is closest, so that no hazard is ever under the ball
// when it comes down.
float chooseTurn(const TowerView& view, const SteeringLimits& limits);

// `degrees` brought into (-180, 180].
float wrapDegrees(float degrees);

}  // namespace autoplay
