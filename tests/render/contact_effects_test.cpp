/*
 * Lets a ball touch ring segments through notifyCollision() and checks the marks, the puff and the
 * squash that follow. A mark becomes a child of the touched segment at once, so it turns and goes
 * with it, while the squash and the removal of surplus marks are checked after runFrame(). One cap
 * covers the marks on both segments together.
 */
#include "platform/render/contact_effects.h"

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::Object;

int splatsUnder(const Object& o) {
  int n = 0;
  for (const Object* c : o.children()) n += c->getComponent<engine::SpriteRenderer>() ? 1 : 0;
  return n;
}

TEST(ContactEffects, ABounceMarksTheTouchedSegmentAndSquashesOnlyThePicture) {
  engine::Runtime runtime;
  Object& ring = runtime.createObject("ring");
  Object& segment = runtime.createObject("segment", &ring);
  Object& other = runtime.createObject("other segment", &ring);
  Object& ball = runtime.createObject("ball");
  ball.setPosition({0.0f, 0.45f, -1.3f});
  auto& look = ball.addComponent<engine::MeshRenderer>();
  look.mesh = engine::makeSphere(0.25f);
  auto& effects = ball.addComponent<engine::ContactEffects>();
  effects.maxSplats = 3;
  auto& puff = ball.addComponent<engine::ParticleSystem>();
  effects.burst = puff;
  runtime.runFrame(1.0f / 60.0f);

  runtime.notifyCollision(ball.handle(), segment.handle());
  EXPECT_EQ(splatsUnder(segment), 1);
  EXPECT_TRUE(puff.isPlaying());
  // The mark lies on the surface under the ball, and turns with its ring.
  const Object* mark = segment.children().front();
  // The ball's centre is at 0.45 and its radius is 0.25, so its underside is at 0.20.
  EXPECT_NEAR(mark->position().y, 0.45f - 0.25f, 0.02f);
  ring.rotateSelf({0.0f, 90.0f, 0.0f});
  // A quarter turn about Y carries the mark from z -1.3 to x -1.3.
  EXPECT_NEAR(mark->position().x, -1.3f, 0.02f);

  runtime.runFrame(1.0f / 60.0f);
  EXPECT_LT(look.visualScale.y, 1.0f);
  EXPECT_EQ(ball.localScale(), glm::vec3(1.0f));  // the transform (and so the collider) stays
  for (int i = 0; i < 20; ++i) runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(look.visualScale, glm::vec3(1.0f));

  // Beyond the cap the oldest marks go; a segment that goes takes its marks with it.
  for (int i = 0; i < 3; ++i) runtime.notifyCollision(ball.handle(), other.handle());
  runtime.runFrame(1.0f / 60.0f);
  // One mark here and three on the other segment make four against a cap of 3, so the first one
  // made goes.
  EXPECT_EQ(splatsUnder(segment), 0);
  EXPECT_EQ(splatsUnder(other), 3);
  runtime.remove(other);
  runtime.runFrame(1.0f / 60.0f);
  runtime.notifyCollision(ball.handle(), segment.handle());
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(splatsUnder(segment), 1);
}

}  // namespace
