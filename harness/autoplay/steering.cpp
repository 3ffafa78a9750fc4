#include "harness/autoplay/steering.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

// Clearance under the ball below which a falling ball is left alone to land.
constexpr float kLandingClearance = 0.35f;
// Clearance a rising ball needs before the tower may turn under it.
constexpr float kLiftClearance = 0.05f;
// Room kept between the ball and the side of a gap or a segment, in degrees.
constexpr float kMargin = 4.0f;

// Seconds until a ball at `height` above the landing clearance, rising at `vy`, comes down to it.
float secondsToLanding(float height, float vy, float gravity) {
  if (height <= 0.0f) return 0.0f;
  return (vy + std::sqrt(vy * vy + 2.0f * gravity * height)) / gravity;
}

}  // namespace

float wrapDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

float chooseTurn(const TowerView& view, const SteeringLimits& limits) {
  if (view.withinRing || !view.below) return 0.0f;
  const float clearance = view.ballBottom - view.belowTop;
  if (clearance < kLiftClearance || (clearance < kLandingClearance && view.ballVelocityY <= 0.0f)) return 0.0f;

  const float seconds = secondsToLanding(clearance - kLandingClearance, view.ballVelocityY, limits.gravity);
  const float reach = limits.maxTurn * std::floor(seconds / limits.frameTime);
  const auto turnTo = [&](float angle) { return wrapDegrees(angle - view.ballAngle); };

  // A gap wide enough for the ball, the nearest one first.
  const Opening* nearestGap = nullptr;
  for (const Opening& gap : view.below->gaps) {
    if (gap.half < view.ballHalfAngle + kMargin) continue;
    if (!nearestGap || std::abs(turnTo(gap.center)) < std::abs(turnTo(nearestGap->center))) nearestGap = &gap;
  }
  float goal = 0.0f;
  if (nearestGap && std::abs(turnTo(nearestGap->center)) <= reach) {
    goal = turnTo(nearestGap->center);
  } else {
    // Land on a safe segment that can be reached in time, the one nearest the gap.
    bool found = false;
    float bestDistance = 0.0f;
    for (const Arc& arc : view.below->arcs) {
      if (arc.hazard || arc.half < kMargin) continue;
      const float turn = turnTo(arc.center);
      if (std::abs(turn) > reach) continue;
      const float distance = nearestGap ? std::abs(wrapDegrees(nearestGap->center - arc.center)) : std::abs(turn);
      if (!found || distance < bestDistance || (distance == bestDistance && std::abs(turn) < std::abs(goal))) {
        found = true;
        bestDistance = distance;
        goal = turn;
      }
    }
    if (!found) return 0.0f;
  }
  return std::clamp(goal, -limits.maxTurn, limits.maxTurn);
}

}  // namespace autoplay
