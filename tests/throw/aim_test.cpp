// The throw bot's aim: the swipe it works out sends the ball through the target on its way down.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "harness/autoplay/throw_aim.h"

namespace {

// The negative angle about x lifts the view: at 12 degrees forward is about (0, 0.21, 0.98) and up
// about (0, 0.98, -0.21).
autoplay::ThrowSetup setupTowards(glm::vec3 target, float tiltDegrees) {
  autoplay::ThrowSetup s;
  const glm::quat turn = glm::angleAxis(glm::radians(-tiltDegrees), glm::vec3(1, 0, 0));
  s.forward = turn * glm::vec3(0, 0, 1);
  s.up = turn * glm::vec3(0, 1, 0);
  s.mass = 2.0f;
  s.ball = {0.0f, 1.0f, 0.1f};
  s.target = target;
  return s;
}

TEST(ThrowAim, TheSwipeSendsTheBallThroughTheTargetComingDown) {
  const glm::vec3 targets[] = {{0.0f, 2.95f, 5.7f}, {0.3f, 2.95f, 5.7f}, {-0.5f, 2.0f, 4.0f}, {0.0f, 1.2f, 3.0f}};
  for (const glm::vec3& target : targets) {
    for (float tilt : {8.0f, 12.0f, 20.0f}) {
      autoplay::ThrowSetup s = setupTowards(target, tilt);
      // A ball already drifting makes the aim account for its starting velocity.
      s.velocity = {0.1f, 0.0f, -0.05f};
      const auto swipe = autoplay::aimThrow(s);
      ASSERT_TRUE(swipe) << target.z << " at tilt " << tilt;
      // Step the flight as the simulation does and look where it crosses the target's depth.
      glm::vec3 p = s.ball, v = s.velocity;
      // The swipe acts as a force for this first step only: y pushes along forward + up, x
      // sideways. Velocity changes before position, and the order affects the result.
      v += ((s.forward + s.up) * swipe->y + glm::vec3(swipe->x, 0.0f, 0.0f)) / s.mass * s.step + s.gravity * s.step;
      p += v * s.step;
      // Ends on the first step at or past the target's depth, so the height tolerance must absorb
      // up to one step of travel.
      while (p.z < target.z) {
        v += s.gravity * s.step;
        p += v * s.step;
      }
      EXPECT_NEAR(p.y, target.y, 0.12f) << target.z << " at tilt " << tilt;
      EXPECT_NEAR(p.x, target.x, 0.03f);
      EXPECT_LT(v.y, 0.0f) << "coming down";
      const autoplay::Flight predicted = autoplay::flightAfter(s, *swipe, 0.5f);
      glm::vec3 q = s.ball, w = s.velocity;
      w += ((s.forward + s.up) * swipe->y + glm::vec3(swipe->x, 0.0f, 0.0f)) / s.mass * s.step + s.gravity * s.step;
      q += w * s.step;
      // With the step above this makes 25 steps, which match the 0.5 s asked of flightAfter when a
      // step is 0.02 s.
      for (int i = 1; i < 25; ++i) {
        w += s.gravity * s.step;
        q += w * s.step;
      }
      EXPECT_NEAR(glm::distance(predicted.position, q), 0.0f, 1e-3f);
      EXPECT_NEAR(glm::distance(predicted.velocity, w), 0.0f, 1e-3f);
    }
  }
}

TEST(ThrowAim, NoSwipeForWhatCannotBeReached) {
  // The ball starts at z 0.1 and the target is at z -1, against the throw's direction.
  EXPECT_FALSE(autoplay::aimThrow(setupTowards({0.0f, 2.0f, -1.0f}, 12.0f))) << "behind the ball";
  autoplay::ThrowSetup far = setupTowards({0.0f, 2.0f, 60.0f}, 12.0f);
  // The cap on the swipe's length is what puts a target at z 60 out of reach here.
  far.longestSwipe = 300.0f;
  EXPECT_FALSE(autoplay::aimThrow(far)) << "beyond the longest swipe";
}

}  // namespace
