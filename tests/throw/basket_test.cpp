// Baskets: what goes through the hoop, what counts, and the clock it resets.

#include <gtest/gtest.h>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/game_controller.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "tests/support/log_capture.h"
#include "tests/throw/throw_game.h"

namespace {

// Drops the ball from just above the middle of the rim and runs until it is through.
void dropThroughHoop(ThrowGame& g) {
  g.ballBody()->setUseGravity(true);
  g.putBall(g.rim() + glm::vec3(0.0f, 0.3f, 0.0f));
  for (int i = 0; i < 40 && g.game().score == 0; ++i) g.frames(1);
}

TEST(ThrowBasket, AtThreeSecondsLeftSetsTheClockBackToSixty) {
  testing_support::LogCapture log;
  ThrowGame g;
  g.start();
  g.game().Timer = 3.0f;
  g.frames(1);
  ASSERT_EQ(g.label("TimerText"), "3");
  dropThroughHoop(g);
  ASSERT_EQ(g.game().score, 1);
  // The basket came with the physics of this frame; the clock ran this frame's time after it.
  EXPECT_GT(g.game().Timer, 59.9f);
  EXPECT_EQ(g.label("TimerText"), "60");
  EXPECT_EQ(g.label("ScoreText"), "1");
  EXPECT_TRUE(log.contains("Score!"));
  g.frames(1);
  EXPECT_EQ(g.label("TimerText"), "60");
}

TEST(ThrowBasket, ShowsTheBasketEffectAndKeepsItShown) {
  ThrowGame g;
  g.start();
  engine::Object* effect = nullptr;
  g.runtime.forEachObject([&](engine::Object& o) {
    if (o.name() == "BasketEffect") effect = &o;
  });
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->activeSelf()) << "hidden on the hoop's first frame";
  dropThroughHoop(g);
  ASSERT_EQ(g.game().score, 1);
  EXPECT_TRUE(effect->activeSelf());
  g.frames(120);
  EXPECT_TRUE(effect->activeSelf());
}

TEST(ThrowBasket, EveryEntryOfTheBallCounts) {
  ThrowGame g;
  g.start();
  dropThroughHoop(g);
  ASSERT_EQ(g.game().score, 1);
  g.putBall(g.rim() + glm::vec3(0.0f, 0.3f, 0.0f));
  for (int i = 0; i < 40 && g.game().score == 1; ++i) g.frames(1);
  EXPECT_EQ(g.game().score, 2);
  EXPECT_EQ(g.label("ScoreText"), "2");
}

TEST(ThrowBasket, AnObjectWithoutBallCtrlScoresNothing) {
  testing_support::LogCapture log;
  ThrowGame g;
  g.start();
  // A ball in every way but the component, tag included.
  engine::Object& other = g.runtime.createObject("Other ball");
  other.setTag("Player");
  other.setPosition(g.rim() + glm::vec3(0.0f, 0.3f, 0.0f));
  other.addComponent<engine::Rigidbody>().continuousCollision = true;
  other.addComponent<engine::SphereCollider>().radius = 0.11f;
  g.game().Timer = 30.0f;
  g.frames(40);
  ASSERT_LT(other.position().y, g.rim().y - 0.3f) << "it fell through the hoop";
  EXPECT_EQ(g.game().score, 0);
  EXPECT_EQ(g.label("ScoreText"), "0");
  EXPECT_LT(g.game().Timer, 30.0f);
  EXPECT_FALSE(log.contains("Score!"));
}

TEST(ThrowBasket, WithoutAGameControllerOnlyTheLogAndTheEffectSeeIt) {
  testing_support::LogCapture log;
  ThrowGame g;
  g.start();
  g.game().object().setActive(false);
  GameController::instance = nullptr;
  g.ballBody()->setUseGravity(true);
  g.putBall(g.rim() + glm::vec3(0.0f, 0.3f, 0.0f));
  g.frames(40);
  EXPECT_TRUE(log.contains("Score!"));
  EXPECT_EQ(g.label("ScoreText"), "0");
}

}  // namespace
