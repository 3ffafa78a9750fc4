// The court around the throw: the ground outside the cage, the lane that brings the ball back,
// and the bonus pickup.

#include <gtest/gtest.h>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/double_score.h"
#include "modes/throw/game_controller.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "tests/throw/throw_game.h"

namespace {

TEST(ThrowCourt, ABallOnTheGroundOutsideTheCageLoadsTheTowerGame) {
  ThrowGame g;
  g.start();
  g.ballBody()->setUseGravity(true);
  g.putBall({3.0f, 0.6f, 2.0f});
  // Stops as soon as the scene changes; the limit of 60 frames is 1.2 s, ample for a fall from a
  // height of 0.6.
  for (int i = 0; i < 60 && g.runtime.activeSceneName() == "Game"; ++i) g.frames(1);
  EXPECT_EQ(g.runtime.activeSceneName(), "GameScene");
  // The tower scene has no BallCtrl, so the lookup finds nothing once the court is gone.
  EXPECT_EQ(g.ball(), nullptr);
}

TEST(ThrowCourt, AMissedThrowRollsBackToTheThrowerAndTheGameGoesOn) {
  ThrowGame g;
  g.start();
  const glm::vec3 rest = g.ball()->object().position();
  // Too soft and to the left: it lands on the lane, short of the hoop and off the middle.
  g.swipe({540.0f, 300.0f}, {480.0f, 750.0f});
  // 600 frames are 12 s: time for the ball to land, roll back and settle, yet far less than the 60
  // s clock, so no game over can stop the physics first.
  g.frames(600);
  ASSERT_EQ(g.runtime.activeSceneName(), "Game");
  EXPECT_EQ(g.game().score, 0);
  const glm::vec3 back = g.ball()->object().position();
  // Depth must match the starting place closely, while sideways the ball may rest up to 0.3 off
  // the middle.
  EXPECT_NEAR(back.z, rest.z, 0.02f);
  EXPECT_NEAR(back.x, rest.x, 0.3f) << "the groove brings it to the middle";
  EXPECT_LT(glm::length(g.ballBody()->velocity()), 0.3f);
}

TEST(ThrowCourt, AThrowFarTooHardFliesOutOverTheRoofAndLeavesTheMode) {
  ThrowGame g;
  g.start();
  // Up past the top of the netting before the roof begins, and on over it.
  g.swipe({540.0f, 200.0f}, {540.0f, 1800.0f});
  for (int i = 0; i < 400 && g.runtime.activeSceneName() == "Game"; ++i) g.frames(1);
  EXPECT_EQ(g.runtime.activeSceneName(), "GameScene");
}

// Plain pointers into the loaded scene, owned by it, so they are good only until the next scene
// load. A null means that the part was not found.
struct Pickup {
  DoubleScore* bonus = nullptr;
  engine::Object* coin = nullptr;
  engine::ParticleSystem* aura = nullptr;
};

// Returns all nulls when the scene has no DoubleScore, so tests assert on the result before they
// use it.
Pickup findPickup(ThrowGame& g) {
  Pickup p;
  p.bonus = g.runtime.findFirst<DoubleScore>();
  if (!p.bonus) return p;
  p.coin = p.bonus->DoubleScoreObj.get();
  p.aura = p.bonus->Aura.effect.get();
  return p;
}

int childrenNamed(const engine::Object& parent, const char* name) {
  int count = 0;
  // Counts direct children only; each comparison adds 0 or 1.
  for (const engine::Object* child : parent.children()) count += child->name() == name;
  return count;
}

// Sends `object` through the pickup from above, falling.
void dropThrough(ThrowGame& g, engine::Object& object, const Pickup& p) {
  // Starts 0.5 above the pickup at rest. In 30 frames, or 0.6 s, a free fall covers about 1.8,
  // well past it. The object needs a Rigidbody with gravity on.
  object.setPosition(p.bonus->object().position() + glm::vec3(0.0f, 0.5f, 0.0f));
  object.getComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0.0f));
  g.frames(30);
}

TEST(ThrowPickup, ThePlayerPassingThroughLeavesAnAuraAndNoScore) {
  ThrowGame g;
  g.start();
  const Pickup p = findPickup(g);
  ASSERT_TRUE(p.bonus && p.coin && p.aura);
  EXPECT_TRUE(p.coin->getComponent<engine::MeshRenderer>()->enabled());
  // No swipe was made, so without this the ball would float above the pickup and never touch it.
  g.ballBody()->setUseGravity(true);
  const float timer = g.game().Timer;
  dropThrough(g, g.ball()->object(), p);
  EXPECT_FALSE(p.coin->getComponent<engine::MeshRenderer>()->enabled()) << "the pickup vanishes";
  ASSERT_EQ(childrenNamed(*p.coin, "Aura"), 1) << "a copy of the aura, on the pickup";
  const engine::Object* copy = nullptr;
  for (const engine::Object* child : p.coin->children())
    if (child->name() == "Aura") copy = child;
  EXPECT_NEAR(glm::distance(copy->position(), p.coin->position()), 0.0f, 1e-4f);
  EXPECT_TRUE(copy->getComponent<engine::ParticleSystem>()->isAlive());
  EXPECT_TRUE(p.aura->isAlive()) << "the effect the template stands for was started";
  EXPECT_EQ(g.game().score, 0);
  // The clock has only gone down: unlike a basket, the pickup doesn't set it back.
  EXPECT_LT(g.game().Timer, timer);

  // The coin's renderer is off by now, but the pickup still reacts to a second pass.
  dropThrough(g, g.ball()->object(), p);
  EXPECT_EQ(childrenNamed(*p.coin, "Aura"), 2) << "every pass brings another aura";
}

TEST(ThrowPickup, IgnoresWhatIsNotTaggedPlayer) {
  ThrowGame g;
  g.start();
  const Pickup p = findPickup(g);
  ASSERT_TRUE(p.bonus);
  // Has a body and a collider and falls the same way as the ball, so the missing tag is what must
  // keep the pickup from reacting.
  engine::Object& stone = g.runtime.createObject("Stone");
  stone.addComponent<engine::Rigidbody>();
  stone.addComponent<engine::SphereCollider>().radius = 0.1f;
  g.frames(1);
  dropThrough(g, stone, p);
  EXPECT_TRUE(p.coin->getComponent<engine::MeshRenderer>()->enabled());
  EXPECT_EQ(childrenNamed(*p.coin, "Aura"), 0);
  EXPECT_FALSE(p.aura->isAlive());
}

}  // namespace
