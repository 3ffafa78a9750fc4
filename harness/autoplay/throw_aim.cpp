#include "harness/autoplay/throw_aim.h"

#include <cmath>

namespace autoplay {
namespace {

// The velocity the ball takes with the step that carries the swipe's force.
glm::vec3 launchVelocity(const ThrowSetup& s, Swipe swipe) {
  const glm::vec3 force = (s.forward + s.up) * swipe.y + glm::vec3(1.0f, 0.0f, 0.0f) * swipe.x;
  return s.velocity + (force / s.mass + s.gravity) * s.step;
}

// Steps integrate v += g dt, then x += v dt. Sampled at whole steps this is the parabola that
// starts with the launch velocity less half a step of gravity.
glm::vec3 parabolaVelocity(const ThrowSetup& s, Swipe swipe) {
  return launchVelocity(s, swipe) - s.gravity * s.step * 0.5f;
}

// The parabola's time to the target's depth, and how far above the target it is then.
struct Crossing {
  float seconds;
  float above;
  float fallSpeed;
};

std::optional<Crossing> crossing(const ThrowSetup& s, Swipe swipe) {
  const glm::vec3 w = parabolaVelocity(s, swipe);
  const float ahead = s.target.z - s.ball.z;
  if (w.z <= 1e-4f || ahead <= 0.0f) return std::nullopt;
  const float t = ahead / w.z;
  const float y = s.ball.y + w.y * t + 0.5f * s.gravity.y * t * t;
  return Crossing{t, y - s.target.y, -(w.y + s.gravity.y * t)};
}

}  // namespace

Flight flightAfter(const ThrowSetup& s, Swipe swipe, float seconds) {
  const float t = seconds;
  return {s.ball + parabolaVelocity(s, swipe) * t + 0.5f * s.gravity * t * t,
          launchVelocity(s, swipe) + s.gravity * (t - s.step)};
}

std::optional<Swipe> aimThrow(const ThrowSetup& s) {
  // Longer swipes cross the target's depth higher up; find where it crosses at the target.
  float low = 1.0f, high = s.longestSwipe;
  const auto height = [&](float y) {
    const auto c = crossing(s, {0.0f, y});
    return c ? c->above : -1e9f;
  };
  if (height(high) < 0.0f) return std::nullopt;
  if (height(low) > 0.0f) return std::nullopt;
  for (int i = 0; i < 60; ++i) {
    const float mid = 0.5f * (low + high);
    (height(mid) < 0.0f ? low : high) = mid;
  }
  Swipe swipe{0.0f, 0.5f * (low + high)};
  const auto c = crossing(s, swipe);
  if (!c || c->fallSpeed <= 0.0f) return std::nullopt;
  // Sideways: the right-axis push alone moves it across, at a steady speed over the flight.
  const float k = s.step / s.mass;
  const float sideways = (s.target.x - s.ball.x) / c->seconds - parabolaVelocity(s, swipe).x;
  swipe.x = sideways / k;
  return swipe;
}

}  // namespace autoplay
