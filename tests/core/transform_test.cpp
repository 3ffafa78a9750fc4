/*
 * Checks where objects end up in the world when they or their parents move, turn or change parent,
 * and what the runtime reports about the tree. Placements are set through world or local calls and
 * read back through the other side of the hierarchy, within a small tolerance. The later tests
 * cover building a copy from a Template and the counter that tells when an object's children have
 * changed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"

namespace {

using engine::Object;
using engine::Runtime;

// Rotations in float leave rounding errors, so exact equality could fail on correct results.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, ChildFollowsTurningParent) {
  Runtime runtime;
  Object& tower = runtime.createObject("tower");
  Object& ring = runtime.createObject("ring");
  ring.setPosition({2, -5, 0});
  ring.setParent(&tower);
  expectNear(ring.position(), {2, -5, 0});

  // A quarter turn about y takes (x, y, z) to (z, y, -x), so (2, -5, 0) becomes (0, -5, -2) and a
  // forward of (0, 0, 1) becomes (1, 0, 0).
  tower.rotateSelf({0, 90, 0});
  expectNear(ring.position(), {0, -5, -2});
  expectNear(ring.forward(), {1, 0, 0});
  expectNear(ring.up(), {0, 1, 0});

  ring.setParent(nullptr);  // keeps where it is in the world
  expectNear(ring.position(), {0, -5, -2});
}

TEST(Transform, TurnAboutOwnUpAxisOfATiltedObject) {
  Runtime runtime;
  Object& o = runtime.createObject("o");
  o.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));  // up now points to -x
  expectNear(o.up(), {-1, 0, 0});
  // Turning about the object's own up axis leaves that axis in place; a turn about the world's y
  // axis would swing it away from -x.
  o.rotateSelf({0, -1.5f, 0});
  expectNear(o.up(), {-1, 0, 0});
  // Taking the starting rotation out leaves just the turn, and the angle comes without a sign, so
  // -1.5 degrees reads as 1.5.
  EXPECT_NEAR(
      glm::degrees(glm::angle(glm::inverse(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))) * o.rotation())),
      1.5f, 1e-3f);
}

TEST(Transform, InstantiatePlacesTemplateAndRunsCreationHooksAfterBuild) {
  struct Probe : engine::Component {
    // The template adds Probe before it creates "segment", so this is true only if awake() waits
    // for the whole build.
    void awake() override { seenName = object().findChild("segment") != nullptr; }
    bool seenName = false;
  };
  Runtime runtime;
  Object& parent = runtime.createObject("parent");
  parent.setPosition({0, 10, 0});
  engine::Template ring("ring", [](Object& root) {
    root.addComponent<Probe>();
    engine::runtime().createObject("segment", &root).setLocalPosition({1, 0, 0});
  });
  // The position given is in world space: below a parent at y 10, a world y of -5 becomes a local
  // y of -5 - 10 = -15.
  Object& copy = runtime.instantiate(ring, {0, -5, 0}, glm::quat(1, 0, 0, 0), &parent);
  EXPECT_TRUE(copy.getComponent<Probe>()->seenName) << "children exist before creation hooks run";
  expectNear(copy.position(), {0, -5, 0});
  expectNear(copy.localPosition(), {0, -15, 0});
  expectNear(copy.findChild("segment")->position(), {1, -5, 0});
  EXPECT_EQ(copy.parent(), &parent);
}

// What walks of the tree and caches of children's places rely on.
TEST(Transform, RootsAndChildrenVersionsFollowTheTree) {
  Runtime runtime;
  Object& tower = runtime.createObject("tower");
  Object& ring = runtime.createObject("ring", &tower);
  Object& segment = runtime.createObject("segment", &ring);
  Object& ball = runtime.createObject("ball");
  EXPECT_EQ(runtime.roots(), (std::vector<Object*>{&tower, &ball}));

  std::uint64_t seen = tower.childrenVersion();
  tower.rotateSelf({0, 30, 0});
  segment.setLocalPosition({1, 0, 0});
  EXPECT_EQ(tower.childrenVersion(), seen) << "its own turn and a grandchild's move leave it";
  ring.setLocalPosition({0, -5, 0});
  EXPECT_NE(tower.childrenVersion(), seen) << "a child moved";

  // Read again before each step, so that every check answers for one change; only a difference
  // matters, not its size.
  seen = tower.childrenVersion();
  ball.setParent(&tower);
  EXPECT_NE(tower.childrenVersion(), seen) << "a child joined";
  EXPECT_EQ(runtime.roots(), std::vector<Object*>{&tower});
  seen = tower.childrenVersion();
  ball.setParent(nullptr);
  EXPECT_NE(tower.childrenVersion(), seen) << "a child left";
  EXPECT_EQ(runtime.roots(), (std::vector<Object*>{&tower, &ball}));

  seen = tower.childrenVersion();
  // At this point ring is a child of tower and ball is a root, so the version check rests on ring
  // and the roots check on ball.
  runtime.remove(ring);
  runtime.remove(ball);
  runtime.runFrame(0.016f);
  EXPECT_NE(tower.childrenVersion(), seen) << "a child was removed";
  EXPECT_TRUE(tower.children().empty());
  EXPECT_EQ(runtime.roots(), std::vector<Object*>{&tower});
}

}  // namespace
