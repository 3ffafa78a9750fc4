/*
 * Builds small scenes in a Runtime and checks, without drawing them, how a camera projects points
 * and what collectRenderList() gathers for the renderer. Opaque meshes, blended meshes and effect
 * batches land in separate lists. Particles and trails change as runFrame() advances game time,
 * while the render list is a snapshot that has to be collected again after a change.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace {

using engine::Object;
using engine::Runtime;

// A positive pitch about +X tips the view from +Z towards -Y, so the camera looks down. The
// component belongs to the runtime's object, so the reference must not outlive the runtime.
engine::Camera& cameraAt(Runtime& runtime, glm::vec3 position, float pitchDegrees = 0.0f) {
  Object& o = runtime.createObject("Main Camera");
  o.setPosition(position);
  o.setRotation(glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0)));
  return o.addComponent<engine::Camera>();
}

// The game's positions and turns are left-handed: looking along +Z with +Y up, +X must show on
// the right, or a drag to the right would turn the tower's front the wrong way.
TEST(Camera, LooksAlongPlusZWithPlusXOnTheRightAndConvertsBothWays) {
  Runtime runtime;
  // From 3 up and 8 back the origin lies atan(3/8), about 20.6 degrees, below the horizontal, so a
  // pitch of 20 puts it almost in the middle of the view.
  engine::Camera& camera = cameraAt(runtime, {0, 3, -8}, 20.0f);
  const glm::vec3 centre = camera.worldToScreen({0, 0, 0});
  const glm::vec3 right = camera.worldToScreen({1, 0, 0});
  const glm::vec3 above = camera.worldToScreen({0, 1, 0});
  EXPECT_NEAR(centre.x, 540.0f, 0.5f);
  EXPECT_GT(right.x, centre.x);
  EXPECT_GT(above.y, centre.y);
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -2.0f, 3.0f), glm::vec3(-2.0f, 4.0f, -1.0f)}) {
    const glm::vec3 screen = camera.worldToScreen(p);
    EXPECT_GT(screen.z, 0.0f);
    // The z of the screen point carries the depth that x and y lose, so the same point can be
    // found again and not just its ray.
    const glm::vec3 back = camera.screenToWorld(screen);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f);
  }
}

TEST(RenderList, TakesOnlyLiveRenderersAndSortsBlendedOnesFarToNear) {
  Runtime runtime;
  cameraAt(runtime, {0, 0, -10});
  const engine::MeshPtr cube = engine::makeBox({1, 1, 1});
  // The return type is spelled out because a deduced one would drop the reference; callers go on
  // to disable, reparent or remove the very object made.
  const auto add = [&](const char* name, glm::vec3 at, float alpha) -> Object& {
    Object& o = runtime.createObject(name);
    o.setPosition(at);
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.mesh = cube;
    r.material().color.a = alpha;
    return o;
  };
  add("solid", {0, 0, 0}, 1.0f);
  add("disabled", {0, 0, 0}, 1.0f).getComponent<engine::MeshRenderer>()->setEnabled(false);
  Object& parent = runtime.createObject("inactive parent");
  add("child of inactive", {0, 0, 0}, 1.0f).setParent(&parent);
  parent.setActive(false);
  add("near glass", {0, 0, -5}, 0.5f);
  add("far glass", {0, 0, 5}, 0.5f);
  // Removed this frame: gone from the picture although the object lasts to the frame's end.
  runtime.remove(add("removed", {0, 0, 0}, 1.0f));

  engine::RenderList list;
  engine::collectRenderList(runtime, list);
  ASSERT_TRUE(list.hasCamera);
  // Four opaque cubes were added, but one is disabled, one has an inactive parent and one is
  // removed, which leaves "solid".
  EXPECT_EQ(list.opaque.size(), 1u);
  ASSERT_EQ(list.transparent.size(), 2u);
  // With the camera at z -10 the far glass is 15 units away and the near one 5. The near one was
  // added first, so creation order would fail here.
  EXPECT_GT(list.transparent[0].depth, list.transparent[1].depth);
  // No light in the scene: the default sun from above.
  EXPECT_LT(list.lightDirection.y, 0.0f);
}

TEST(RenderList, EffectsFollowGameTimeAndDrawAsBlendedBatches) {
  Runtime runtime;
  cameraAt(runtime, {0, 0, -10});
  Object& spark = runtime.createObject("spark");
  auto& effect = spark.addComponent<engine::ParticleSystem>();
  effect.burst = 5;
  effect.lifetime = {0.5f, 0.5f};
  Object& ball = runtime.createObject("ball");
  auto& trail = ball.addComponent<engine::TrailRenderer>();
  auto& sprite = runtime.createObject("splat").addComponent<engine::SpriteRenderer>();
  sprite.picture = engine::makeSplatPicture(32, 7);

  effect.play();
  EXPECT_EQ(effect.particles().size(), 5u);
  for (int i = 0; i < 10; ++i) {
    ball.setPosition({0.0f, -0.1f * static_cast<float>(i), 0.0f});
    runtime.runFrame(1.0f / 60.0f);
  }
  EXPECT_GT(trail.points().size(), 5u);
  engine::RenderList list;
  engine::collectRenderList(runtime, list);
  ASSERT_EQ(list.sprites.size(), 3u);  // trail, sprite, particles
  std::size_t quads = 0;
  // Six vertices make a quad of two triangles. The sprite is one quad, the burst is five, and a
  // trail of n points has n - 1 pieces between them.
  for (const auto& b : list.sprites) quads += b.vertices.size() / 6;
  EXPECT_EQ(quads, 1u + 5u + (trail.points().size() - 1));

  // A paused game freezes the effect; with time going again its particles die out.
  const glm::vec3 before = effect.particles().front().position;
  runtime.time().setTimeScale(0.0f);
  runtime.runFrame(1.0f / 60.0f);
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(effect.particles().front().position, before);
  runtime.time().setTimeScale(1.0f);
  // 40 frames last 0.67 s, longer than the particles' lifetime of 0.5 s.
  for (int i = 0; i < 40; ++i) runtime.runFrame(1.0f / 60.0f);
  EXPECT_TRUE(effect.particles().empty());
  EXPECT_FALSE(effect.isPlaying());
  sprite.setEnabled(false);
  // The same list is filled again, so batches left over from the first collection would fail the
  // check.
  engine::collectRenderList(runtime, list);
  for (const auto& b : list.sprites) EXPECT_NE(b.picture, sprite.picture);
}

}  // namespace
