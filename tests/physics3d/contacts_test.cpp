/*
 * Checks 3D physics as game code sees it: who is told of a touch, which part of a compound body is
 * named, and how forces, frozen axes and inactive objects behave. Each test builds a scene in its
 * own runtime, steps it in frames of one fixed step and then reads positions, speeds or the names
 * that the recorders wrote down. Colliders without a body of their own are fixed, unless a parent
 * has one, in which case they become parts of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"
#include "tests/support/notice_recorder.h"

namespace {

// One frame of this length is one physics step, so 50 of them make a second.
constexpr float kStep = 0.02f;

using Recorder = testing_support::NoticeRecorder;

struct Ball {
  engine::Object* object;
  engine::Rigidbody* body;
  Recorder* seen;
};

Ball addBall(engine::Runtime& runtime, glm::vec3 at, float radius = 0.25f) {
  engine::Object& o = runtime.createObject("Ball");
  o.setPosition(at);
  auto& body = o.addComponent<engine::Rigidbody>();
  o.addComponent<engine::SphereCollider>().radius = radius;
  return {&o, &body, &o.addComponent<Recorder>()};
}

// The position is in world space and is set after the parent, so it holds wherever the parent
// stands.
engine::Object& addBox(engine::Runtime& runtime, const char* name, glm::vec3 at, glm::vec3 size,
                       engine::Object* parent = nullptr) {
  engine::Object& o = runtime.createObject(name, parent);
  o.setPosition(at);
  o.addComponent<engine::BoxCollider>().size = size;
  return o;
}

void steps(engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kStep);
}

TEST(Contacts, BeginOncePerTouchOnBothSidesAndAgainAfterParting) {
  engine::Runtime runtime;
  engine::Object& floor = addBox(runtime, "Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  auto& floorSeen = floor.addComponent<Recorder>();
  Ball ball = addBall(runtime, {0.0f, 1.0f, 0.0f});
  steps(runtime, 150);  // falls, lands and comes to rest on the floor
  EXPECT_NEAR(ball.object->position().y, 0.25f, 0.02f);
  EXPECT_EQ(ball.seen->contacts, std::vector<std::string>{"Floor"}) << "resting on it is one touch";
  EXPECT_EQ(floorSeen.contacts, std::vector<std::string>{"Ball"});

  // At 4 m/s upwards the ball is in the air for about 0.8 s, so three seconds are enough to land
  // again and settle.
  ball.body->setVelocity({0.0f, 4.0f, 0.0f});
  steps(runtime, 150);
  EXPECT_EQ(ball.seen->contacts.size(), 2u) << "a second landing is a second touch";
  EXPECT_TRUE(ball.seen->triggers.empty());
}

TEST(Contacts, TriggerReportsEntryOnceAndPushesNothing) {
  engine::Runtime runtime;
  engine::Object& gate = addBox(runtime, "Gate", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 4.0f});
  // Set before the first step, so the box is a trigger from the start.
  gate.getComponent<engine::BoxCollider>()->isTrigger = true;
  auto& gateSeen = gate.addComponent<Recorder>();
  Ball ball = addBall(runtime, {0.0f, 1.0f, 0.0f});
  ball.body->setUseGravity(false);
  ball.body->setVelocity({0.0f, -2.0f, 0.0f});
  // The ball covers 0.04 per step, 2.4 in all, and ends at y = -1.4. That is well below the gate,
  // whose lower face is at -0.25. With gravity off, any change in its speed would come from the
  // gate.
  steps(runtime, 60);
  EXPECT_EQ(ball.seen->triggers, std::vector<std::string>{"Gate"});
  EXPECT_EQ(gateSeen.triggers, std::vector<std::string>{"Ball"});
  EXPECT_TRUE(ball.seen->contacts.empty());
  EXPECT_FLOAT_EQ(ball.body->velocity().y, -2.0f) << "went straight through";
  EXPECT_LT(ball.object->position().y, -1.0f);
}

// A kinematic tower of rings of box segments, all parts of the one body on the tower's object.
struct Tower {
  // Plain pointers to objects that the runtime holds; a ring's pointer is stale once that ring is
  // removed.
  engine::Object* root;
  std::vector<engine::Object*> rings;
};

// Rings lie 5 apart downwards from the root. Segment s of n stands at s * 360 / n degrees, counted
// from +X towards +Z, so 270 degrees is at z = -1.5. Names are "Segment ring.segment", which is
// how the tests tell which part was touched.
Tower addTower(engine::Runtime& runtime, int rings, int segments) {
  engine::Object& root = runtime.createObject("Tower");
  // The only body of the tower. The segments have colliders but no bodies, so they become parts of
  // this one, and being kinematic it does not fall.
  root.addComponent<engine::Rigidbody>().isKinematic = true;
  Tower tower{&root, {}};
  for (int r = 0; r < rings; ++r) {
    engine::Object& ring = runtime.createObject("Ring " + std::to_string(r), &root);
    ring.setLocalPosition({0.0f, -5.0f * static_cast<float>(r), 0.0f});
    for (int s = 0; s < segments; ++s) {
      const float angle = glm::radians(360.0f * static_cast<float>(s) / static_cast<float>(segments));
      engine::Object& segment = runtime.createObject("Segment " + std::to_string(r) + "." + std::to_string(s), &ring);
      segment.setLocalRotation(glm::angleAxis(-angle, glm::vec3(0.0f, 1.0f, 0.0f)));
      // Uses the rotation set just above, so the two lines cannot change places. The box's long
      // side then points away from the axis.
      segment.setLocalPosition(segment.localRotation() * glm::vec3(1.5f, 0.0f, 0.0f));
      segment.addComponent<engine::BoxCollider>().size = {0.9f, 0.4f, 0.6f};
    }
    tower.rings.push_back(&ring);
  }
  return tower;
}

// A thousand segments must count as one simulated object. With ten segments to a ring, 270 degrees
// falls between segments 7 and 8, so only the turn brings a segment's centre exactly under the
// ball.
TEST(Contacts, AWholeTowerIsOneSimulatedObjectThatCarriesItsSegmentsAsItTurns) {
  engine::Runtime runtime;
  Tower tower = addTower(runtime, 100, 10);
  Ball ball = addBall(runtime, {0.0f, 1.0f, -1.5f});  // above segment 0.? at -90 degrees
  ball.body->freezePosition = {true, false, true};
  // The ball falls only about a centimetre in these two steps, so it is still well above the ring
  // when the tower turns.
  steps(runtime, 2);
  EXPECT_EQ(engine::PhysicsWorld::of(runtime).simulatedObjectCount(), 2) << "the tower and the ball";

  // A quarter turn brings segment 0.5 (at 180 degrees) under the ball, wherever it was.
  tower.root->rotateSelf({0.0f, -90.0f, 0.0f});
  steps(runtime, 60);
  ASSERT_FALSE(ball.seen->contacts.empty());
  // Only used in the failure message below.
  const glm::vec3 axis = tower.root->rotation() * glm::vec3(1.5f, 0.0f, 0.0f);
  const std::string& touched = ball.seen->contacts.front();
  const engine::Object* segment = tower.rings[0]->findChild(touched);
  // The search is in the top ring alone, so this also shows that the ball did not land on a lower
  // one.
  ASSERT_NE(segment, nullptr) << touched;
  // Compares in the horizontal plane. The segment's own position must have followed the turn, and
  // the name reported must belong to the segment that is there now.
  EXPECT_NEAR(glm::distance(glm::vec2(segment->position().x, segment->position().z), glm::vec2(0.0f, -1.5f)), 0.0f,
              1e-3f)
      << touched << " lies under the ball after the turn; the tower's +X now points to " << axis.x << "," << axis.z;
}

TEST(Contacts, RemovedSegmentsLeaveTheShapeAndTheOthersStillReportThemselves) {
  engine::Runtime runtime;
  Tower tower = addTower(runtime, 3, 4);  // segments at 0, 90, 180 and 270 degrees
  Ball ball = addBall(runtime, {0.0f, 1.0f, -1.5f});
  ball.body->freezePosition = {true, false, true};
  // Builds the whole shape first, so that the removals below take parts out of a shape already in
  // use.
  steps(runtime, 1);
  // Under the ball at 270 degrees: segment .3 of each ring. Removing the first ring's moves the
  // last part of the shape into its place, and ring 0 goes from under the ball.
  runtime.remove(*tower.rings[0]->findChild("Segment 0.3"));
  runtime.remove(*tower.rings[1]->findChild("Segment 1.1"));
  steps(runtime, 120);
  ASSERT_FALSE(ball.seen->contacts.empty());
  // The right name here shows that parts are still matched to their own objects after two
  // removals.
  EXPECT_EQ(ball.seen->contacts.front(), "Segment 1.3") << "fell through the gap onto the next ring";
  // Ring 1 lies at y = -5 with its top at -4.8, so the ball comes to rest near -4.55.
  EXPECT_LT(ball.object->position().y, -4.0f);
}

TEST(Bodies, GravitySwitchForcesAndFrozenAxes) {
  engine::Runtime runtime;
  Ball floating = addBall(runtime, {0.0f, 0.0f, 0.0f});
  floating.body->setUseGravity(false);
  Ball pushed = addBall(runtime, {10.0f, 0.0f, 0.0f});
  pushed.body->mass = 2.0f;
  pushed.body->setUseGravity(false);
  Ball frozen = addBall(runtime, {20.0f, 0.0f, 0.0f});
  frozen.body->freezePosition = {true, false, true};
  // Speed along frozen axes must not move the ball, while the free Y axis still falls.
  frozen.body->setVelocity({3.0f, 0.0f, -3.0f});

  // A force of 4 N for 50 steps of 0.02 s gives 2 kg a speed of 2 m/s.
  for (int i = 0; i < 50; ++i) {
    // Given anew for every frame, since a force lasts for one step only.
    pushed.body->addForce({4.0f, 0.0f, 0.0f});
    runtime.runFrame(kStep);
  }
  // Compared exactly: without gravity or force the ball must not drift at all.
  EXPECT_EQ(floating.object->position(), glm::vec3(0.0f));
  EXPECT_NEAR(pushed.body->velocity().x, 2.0f, 1e-4f);
  EXPECT_EQ(frozen.object->position().x, 20.0f);
  EXPECT_EQ(frozen.object->position().z, 0.0f);
  EXPECT_NEAR(frozen.body->velocity().y, -9.81f, 1e-3f) << "one second of free fall";

  // The ball has been still for a full second, and the switch alone must set it falling.
  floating.body->setUseGravity(true);
  steps(runtime, 50);
  EXPECT_NEAR(floating.body->velocity().y, -9.81f, 1e-3f);
}

// While inactive, the ball is out of the count and keeps its height. Had it gone on falling for
// those 30 steps, it would have dropped by about 1.8 and failed the check against 2.5.
TEST(Bodies, InactiveObjectsLeaveTheSimulationAndComeBackWhereTheyWere) {
  engine::Runtime runtime;
  addBox(runtime, "Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  Ball ball = addBall(runtime, {0.0f, 3.0f, 0.0f});
  steps(runtime, 1);
  EXPECT_EQ(engine::PhysicsWorld::of(runtime).simulatedObjectCount(), 2);
  ball.object->setActive(false);
  steps(runtime, 30);
  EXPECT_EQ(engine::PhysicsWorld::of(runtime).simulatedObjectCount(), 1);
  const float held = ball.object->position().y;
  EXPECT_GT(held, 2.5f);
  ball.object->setActive(true);
  steps(runtime, 120);
  // The touch after the return is reported, and just once, so the recorder still works for a body
  // that left and came back.
  EXPECT_EQ(ball.seen->contacts, std::vector<std::string>{"Floor"});
}

}  // namespace
