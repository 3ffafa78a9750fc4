// The thrower: swipe distances in raw pixels become forces over one physics step, along the
// camera's forward and up directions and the world's right axis.

#include <gtest/gtest.h>

#include "modes/throw/player.h"
#include "platform/core/object.h"
#include "platform/physics3d/rigidbody.h"
#include "tests/throw/throw_game.h"

namespace {

// In screen pixels with y growing upward, so adding to y makes an upward swipe.
constexpr glm::vec2 kFrom{540.0f, 300.0f};
constexpr float kGravity = 9.81f;

// The game with the ball floating in the open over the lane, touching nothing.
struct FloatingBall : testing::Test {
  // The scene has to be loaded before putBall can find a ball. The extra frame then runs one
  // physics step with the ball already in the open.
  void SetUp() override {
    g.start();
    g.putBall(kOpenAir);
    g.frames(1);
  }
  glm::vec3 velocity() const { return g.ballBody()->velocity(); }
  // Read from the scene's camera on each call, so the expected pushes follow its real tilt instead
  // of a number copied here.
  glm::vec3 forward() const { return g.player().PlayerCamera->forward(); }
  glm::vec3 up() const { return g.player().PlayerCamera->up(); }
  float mass() const { return g.ballBody()->mass; }

  static constexpr glm::vec3 kOpenAir{0.0f, 2.0f, 1.5f};
  ThrowGame g;
};

TEST_F(FloatingBall, FloatsUntilTheFirstRelease) {
  g.frames(30);
  EXPECT_FALSE(g.ballBody()->useGravity());
  // Exact equality works because no force acts: gravity is off and nothing touches the ball.
  EXPECT_EQ(g.ball()->object().position(), kOpenAir);
}

TEST_F(FloatingBall, ATapWithoutMovementDropsTheBallStraightDown) {
  g.swipe(kFrom, kFrom);
  EXPECT_TRUE(g.ballBody()->useGravity());
  EXPECT_EQ(g.player().movePowerDistanceX, 0.0f);
  EXPECT_EQ(g.player().movePowerDistanceY, 0.0f);
  g.frames(10);
  const glm::vec3 v = velocity();
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
  // Ten frames are ten steps, so the speed is -9.81 * 10 * 0.02 = -1.962. The frame of the release
  // adds nothing, since gravity first acts in the step after it.
  EXPECT_NEAR(v.y, -kGravity * 10 * 0.02f, 0.01f);
  EXPECT_LT(g.ball()->object().position().y, kOpenAir.y);
}

TEST_F(FloatingBall, AnUpwardSwipeOf300PixelsPushes300AlongForwardAndUp) {
  g.swipe(kFrom, kFrom + glm::vec2(0.0f, 300.0f));
  EXPECT_EQ(g.player().movePowerDistanceY, 300.0f);
  EXPECT_EQ(velocity(), glm::vec3(0.0f)) << "the force waits for the next physics step";
  g.frames(1);
  // A force of 300 for one 0.02 s step is an impulse of 6 along forward + up, divided by the mass.
  // The same step also adds gravity's -0.1962 to y.
  const glm::vec3 expected = (forward() + up()) * 300.0f * 0.02f / mass() + glm::vec3(0.0f, -kGravity * 0.02f, 0.0f);
  EXPECT_NEAR(velocity().x, expected.x, 1e-4f);
  EXPECT_NEAR(velocity().y, expected.y, 1e-4f);
  EXPECT_NEAR(velocity().z, expected.z, 1e-4f);
}

TEST_F(FloatingBall, ASwipeToTheRightPushesOnlyAlongTheWorldRightAxis) {
  g.swipe(kFrom, kFrom + glm::vec2(200.0f, 0.0f));
  g.frames(1);
  EXPECT_NEAR(velocity().x, 200.0f * 0.02f / mass(), 1e-4f);
  EXPECT_NEAR(velocity().y, -kGravity * 0.02f, 1e-4f);
  // Zero depth speed shows that no part of a sideways swipe goes into the camera's forward
  // direction.
  EXPECT_FLOAT_EQ(velocity().z, 0.0f);
}

TEST_F(FloatingBall, ADownwardSwipePushesBackwardAndDown) {
  g.swipe(kFrom, kFrom - glm::vec2(0.0f, 100.0f));
  g.frames(1);
  // The negative distance reverses the whole forward + up sum, giving an impulse of -2 along it.
  const glm::vec3 expected = (forward() + up()) * -100.0f * 0.02f / mass() + glm::vec3(0.0f, -kGravity * 0.02f, 0.0f);
  EXPECT_LT(velocity().z, 0.0f);
  EXPECT_LT(velocity().y, 0.0f);
  EXPECT_NEAR(velocity().z, expected.z, 1e-4f);
}

TEST_F(FloatingBall, AReleaseInTheAirPushesTheBallAgain) {
  g.swipe(kFrom, kFrom + glm::vec2(0.0f, 100.0f));
  g.frames(3);
  const glm::vec3 before = velocity();
  g.swipe(kFrom, kFrom + glm::vec2(150.0f, 0.0f));
  g.frames(1);
  // The second push adds to the speed the ball has instead of replacing it. 150 pixels give 3 /
  // mass in x, with one percent of slack.
  EXPECT_GT(velocity().x, before.x + 150.0f * 0.02f / mass() * 0.99f);
}

TEST_F(FloatingBall, APressAndReleaseInOneFrameThrowsWithThePreviousDistances) {
  g.swipe(kFrom, kFrom + glm::vec2(40.0f, 120.0f));
  g.frames(2);
  const glm::vec3 before = velocity();
  // Both events are queued before the frame runs, so the player meets press and release together.
  // The press position is recorded, but the distances stay at 40 and 120 from the swipe before.
  g.runtime.input().pressPointer({100.0f, 900.0f});
  g.runtime.input().releasePointer({100.0f, 900.0f});
  g.frames(1);
  const Player& p = g.player();
  EXPECT_EQ(p.firstMousePositionX, 100.0f);
  EXPECT_EQ(p.firstMousePositonY, 900.0f);
  EXPECT_EQ(p.lastMousePositionY, kFrom.y + 120.0f) << "the release of that frame is not recorded";
  EXPECT_EQ(p.movePowerDistanceX, 40.0f);
  EXPECT_EQ(p.movePowerDistanceY, 120.0f);
  g.frames(1);
  // `before` was taken after the first push had acted, so the difference holds the second push
  // alone. Only x and z are compared, because gravity changes y in the meantime.
  const glm::vec3 pushed = velocity() - before;
  const float along = 120.0f * 0.02f / mass();
  EXPECT_NEAR(pushed.z, (forward() + up()).z * along, 1e-3f) << "thrown again with the distances of before";
  EXPECT_NEAR(pushed.x, 40.0f * 0.02f / mass(), 1e-3f);
}

TEST_F(FloatingBall, APressAloneThrowsNothing) {
  g.runtime.input().pressPointer(kFrom);
  // The pointer stays down throughout; gravity and the push both wait for a release.
  g.frames(20);
  EXPECT_FALSE(g.ballBody()->useGravity());
  EXPECT_EQ(velocity(), glm::vec3(0.0f));
}

}  // namespace
