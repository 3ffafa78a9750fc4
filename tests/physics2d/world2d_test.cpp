// The 2D world as game code meets it: bodies that fall and are pushed, notices handed over after
// the step, the collider under a point, and the null twin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "tests/support/notice_recorder.h"

namespace {

// The length of one fixed physics step, so a frame of this length steps the world once. The tests
// below count on that: 50 frames are one second.
constexpr float kStep = 0.02f;

using Recorder = testing_support::NoticeRecorder;

// Plain pointers into an object that the runtime holds. They are of no use once that object is
// removed.
struct Disc {
  engine::Object* object;
  engine::Rigidbody2D* body;
  Recorder* seen;
};

// The reference to the body is kept while more components are added, so this relies on components
// staying where they are in memory. Callers still change the body's settings afterwards, before
// the first step.
Disc addDisc(engine::Runtime& runtime, glm::vec2 at, float radius = 0.25f) {
  engine::Object& o = runtime.createObject("Disc");
  o.setPosition({at, 0.0f});
  auto& body = o.addComponent<engine::Rigidbody2D>();
  o.addComponent<engine::CircleCollider2D>().radius = radius;
  return {&o, &body, &o.addComponent<Recorder>()};
}

// Has no Rigidbody2D, so the box is a fixed collider that gravity leaves alone. The z value plays
// no part in touching; it only decides which collider is nearer in a point query.
engine::Object& addBox(engine::Runtime& runtime, const char* name, glm::vec2 at, glm::vec2 size, bool trigger = false,
                       float z = 0.0f) {
  engine::Object& o = runtime.createObject(name);
  o.setPosition({at, z});
  auto& box = o.addComponent<engine::BoxCollider2D>();
  box.size = size;
  box.isTrigger = trigger;
  return o;
}

void steps(engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kStep);
}

// The discs stand 5 apart with a radius of 0.25, so they do not touch and each speed comes from
// gravity and force alone.
TEST(World2D, GravityScaleMassAndForceGiveTheExpectedSpeeds) {
  engine::Runtime runtime;
  Disc plain = addDisc(runtime, {0.0f, 10.0f});
  Disc light = addDisc(runtime, {5.0f, 10.0f});
  light.body->gravityScale = 0.5f;
  Disc pushed = addDisc(runtime, {10.0f, 10.0f});
  pushed.body->mass = 2.0f;
  steps(runtime, 1);
  EXPECT_NEAR(plain.body->velocity().y, -9.81f * kStep, 1e-4f);
  EXPECT_NEAR(light.body->velocity().y, -0.5f * 9.81f * kStep, 1e-4f);
  // A force lasts one step: 110 N on 2 kg for 0.02 s is 1.1 m/s, less what gravity takes.
  pushed.body->setVelocity({0.0f, 0.0f});
  pushed.body->addForce({0.0f, 110.0f});
  steps(runtime, 1);
  EXPECT_NEAR(pushed.body->velocity().y, (55.0f - 9.81f) * kStep, 1e-4f);
  steps(runtime, 1);
  // Two steps of gravity and one of force: (55 - 19.62) * 0.02 = 0.7076 m/s. Had the force stayed
  // for the second step, it would be 1.8076.
  EXPECT_NEAR(pushed.body->velocity().y, (55.0f - 2.0f * 9.81f) * kStep, 1e-4f) << "the force is gone";
  EXPECT_LT(plain.object->position().y, 10.0f) << "the body moves its object";
}

// What is set on a body before the world has stepped must read back at once and still count in the
// first step. The force adds 50 * 0.02 = 1 m/s, which rests on a default mass of 1 kg.
TEST(World2D, SpeedAndForceGivenBeforeTheFirstStepAreKept) {
  engine::Runtime runtime;
  Disc disc = addDisc(runtime, {0.0f, 0.0f});
  disc.body->gravityScale = 0.0f;
  disc.body->setVelocity({2.0f, 1.0f});
  EXPECT_EQ(disc.body->velocity(), glm::vec2(2.0f, 1.0f));
  disc.body->addForce({50.0f, 0.0f});
  steps(runtime, 1);
  EXPECT_NEAR(disc.body->velocity().x, 2.0f + 50.0f * kStep, 1e-4f);
  EXPECT_NEAR(disc.body->velocity().y, 1.0f, 1e-5f);
}

// A position set between steps carries the body over without turning the jump into speed. The next
// step then goes on from the new place: 7 + 1 * 0.02 = 7.02.
TEST(World2D, ObjectMovedByCodeTakesItsBodyAlongWithItsSpeed) {
  engine::Runtime runtime;
  Disc disc = addDisc(runtime, {0.0f, 0.0f});
  disc.body->gravityScale = 0.0f;
  disc.body->setVelocity({0.0f, 1.0f});
  steps(runtime, 1);
  disc.object->setPosition({4.0f, 7.0f, 3.0f});
  steps(runtime, 1);
  EXPECT_NEAR(disc.object->position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(disc.object->position().y, 7.0f + kStep, 1e-4f);
  EXPECT_EQ(disc.object->position().z, 3.0f) << "depth is the object's own";
  EXPECT_NEAR(disc.body->velocity().y, 1.0f, 1e-5f);
}

// The box's top lies at y = 0.5 and reaches from x = -0.2 to 0.8, so the disc lands on it near its
// edge. Neither the fall nor the contact may change the 30 degrees.
TEST(World2D, AFrozenTurnStaysAsCodeSetsIt) {
  engine::Runtime runtime;
  Disc disc = addDisc(runtime, {0.0f, 1.0f});
  disc.body->freezeRotation = true;
  addBox(runtime, "Ramp", {0.3f, 0.0f}, {1.0f, 1.0f});
  disc.object->setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
  steps(runtime, 60);
  // Turning the X axis and measuring where it points gives the angle in the plane without reading
  // the quaternion's parts.
  const glm::vec3 nose = disc.object->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(glm::degrees(std::atan2(nose.y, nose.x)), 30.0f, 1e-3f);
}

// The floor's top is at y = 0, so a disc of radius 0.25 rests with its centre at 0.25. Comparing
// whole lists also catches a second notice during the three seconds of falling and resting.
TEST(World2D, ACollisionIsReportedOnceToBothSidesAfterTheStep) {
  engine::Runtime runtime;
  engine::Object& floor = addBox(runtime, "Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
  auto& floorSeen = floor.addComponent<Recorder>();
  Disc disc = addDisc(runtime, {0.0f, 1.0f});
  steps(runtime, 150);
  EXPECT_NEAR(disc.object->position().y, 0.25f, 0.02f) << "rests on the floor";
  EXPECT_EQ(disc.seen->contacts, std::vector<std::string>{"Floor"});
  EXPECT_EQ(floorSeen.contacts, std::vector<std::string>{"Disc"});
  EXPECT_TRUE(disc.seen->triggers.empty());
}

TEST(World2D, TriggersReportEachEntryAndMeetFixedCollidersAndEachOther) {
  engine::Runtime runtime;
  // A fixed solid box and a fixed trigger, and a trigger that code walks across both.
  engine::Object& wall = addBox(runtime, "Wall", {2.0f, 0.0f}, {0.5f, 4.0f});
  engine::Object& zone = addBox(runtime, "Zone", {4.0f, 0.0f}, {0.5f, 4.0f}, true);
  auto& zoneSeen = zone.addComponent<Recorder>();
  engine::Object& sweeper = addBox(runtime, "Sweeper", {0.0f, 0.0f}, {0.2f, 1.0f}, true);
  auto& seen = sweeper.addComponent<Recorder>();
  for (int i = 0; i < 300; ++i) {
    sweeper.setPosition(sweeper.position() + glm::vec3(0.02f, 0.0f, 0.0f));
    steps(runtime, 1);
  }
  // The wall is solid, but the sweeper is a trigger, so their meeting counts as a trigger entry
  // and not as a contact.
  EXPECT_EQ(seen.triggers, (std::vector<std::string>{"Wall", "Zone"}));
  EXPECT_EQ(zoneSeen.triggers, std::vector<std::string>{"Sweeper"});
  EXPECT_TRUE(seen.contacts.empty()) << "a trigger never collides";
  EXPECT_NEAR(wall.position().x, 2.0f, 1e-6f) << "nothing was pushed";

  // Leaving and coming back is a new entry.
  sweeper.setPosition({4.0f, 0.0f, 0.0f});
  // The jump lands inside the zone without touching the wall. The second step checks that staying
  // inside adds nothing: Wall, Zone and Zone again make three.
  steps(runtime, 2);
  EXPECT_EQ(seen.triggers.size(), 3u);
}

// A hook that removes what it touched and makes a new body: the world is not being stepped when
// the notices arrive, so neither disturbs it.
class Breaker : public engine::Component {
 public:
  int made = 0;
  void onTriggerEnter(engine::Object& other) override {
    // The new objects are discs too, but under another name, so they could not set off a further
    // round of removing and making.
    if (other.name() != "Disc") return;
    // The other object must not be used after this line.
    engine::runtime().remove(other);
    engine::Object& fresh = engine::runtime().createObject("Fresh");
    // High above the zone: in the 33 steps of the test, a fall from here covers only about two
    // metres.
    fresh.setPosition({0.0f, 50.0f, 0.0f});
    fresh.addComponent<engine::Rigidbody2D>();
    fresh.addComponent<engine::CircleCollider2D>();
    ++made;
  }
};

TEST(World2D, HooksMayRemoveAndMakeBodiesWhileNoticesAreDelivered) {
  engine::Runtime runtime;
  engine::Object& zone = addBox(runtime, "Zone", {0.0f, 0.0f}, {6.0f, 1.0f}, true);
  auto& breaker = zone.addComponent<Breaker>();
  // The centres are at x = -1.5, -0.5, 0.5 and 1.5, too far apart to touch each other, and all
  // four overlap the zone from the first step. So several notices are due at once, and each hook
  // changes the world while others wait.
  for (int i = 0; i < 4; ++i) addDisc(runtime, {static_cast<float>(i) - 1.5f, 0.3f});
  steps(runtime, 3);
  EXPECT_EQ(breaker.made, 4);
  int discs = 0;
  runtime.forEachObject([&](const engine::Object& o) { discs += o.name() == "Disc" ? 1 : 0; });
  EXPECT_EQ(discs, 0);
  steps(runtime, 30);
  // Fixed colliders count as simulated bodies here, which is why the zone is among the five.
  EXPECT_EQ(engine::PhysicsWorld2D::of(runtime).simulatedBodyCount(), 5) << "the zone and four fresh bodies";
}

// The smaller z is the nearer one, so Front at -2 wins over Back at 5 where they overlap, although
// it is a trigger. No step is run in this test: each query has to see the objects as they are at
// that moment.
TEST(World2D, ThePointFindsTheNearestShownColliderWhereItsObjectIsNow) {
  engine::Runtime runtime;
  engine::Object& back = addBox(runtime, "Back", {0.0f, 0.0f}, {4.0f, 4.0f}, false, 5.0f);
  engine::Object& front = addBox(runtime, "Front", {0.0f, 0.0f}, {1.0f, 1.0f}, true, -2.0f);
  Disc disc = addDisc(runtime, {3.0f, 3.0f});
  disc.body->gravityScale = 0.0f;
  engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::of(runtime);

  // Joined at the query, before any step.
  EXPECT_EQ(world.overlapPoint({0.2f, 0.2f}), front.getComponent<engine::Collider2D>());
  // Front reaches only 0.5 from its centre and Back reaches 2, so this point lies on Back alone.
  EXPECT_EQ(world.overlapPoint({1.5f, 0.0f}), back.getComponent<engine::Collider2D>());
  EXPECT_EQ(world.overlapPoint({3.1f, 3.0f}), disc.object->getComponent<engine::Collider2D>());
  EXPECT_EQ(world.overlapPoint({8.0f, 8.0f}), nullptr);

  front.setActive(false);
  EXPECT_EQ(world.overlapPoint({0.2f, 0.2f}), back.getComponent<engine::Collider2D>()) << "hidden: not found";
  front.setActive(true);
  front.setPosition({-6.0f, 0.0f, -2.0f});
  // 0.2 and 0.3 from Front's new centre, and far outside Back, whose left edge is at x = -2.
  EXPECT_EQ(world.overlapPoint({-6.2f, 0.3f}), front.getComponent<engine::Collider2D>()) << "found where it went";
}

// The colliders are there before the body, one of them on a child. The first round then removes
// the child under a live body, the second switches the body off while its colliders stay, and the
// third changes nothing before the holder goes.
TEST(World2D, BodiesAndCollidersMayGoInAnyOrder) {
  engine::Runtime runtime;
  for (int round = 0; round < 3; ++round) {
    engine::Object& holder = runtime.createObject("Holder");
    engine::Object& part = runtime.createObject("Part", &holder);
    part.setLocalPosition({0.5f, 0.0f, 0.0f});
    part.addComponent<engine::BoxCollider2D>();
    holder.addComponent<engine::CircleCollider2D>();
    holder.addComponent<engine::Rigidbody2D>();
    steps(runtime, 2);
    if (round == 0) runtime.remove(part);
    if (round == 1) holder.getComponent<engine::Rigidbody2D>()->setEnabled(false);
    steps(runtime, 2);
    runtime.remove(holder);
    steps(runtime, 1);
  }
  // Also shows that the child left the world along with its holder in the last two rounds.
  EXPECT_EQ(engine::PhysicsWorld2D::of(runtime).simulatedBodyCount(), 0);
}

TEST(World2D, StepsWithTheThreeDimensionalWorldOnTheSameFixedStep) {
  engine::Runtime runtime;
  Disc flat = addDisc(runtime, {0.0f, 0.0f});
  engine::Object& ball = runtime.createObject("Ball");
  auto& body = ball.addComponent<engine::Rigidbody>();
  ball.addComponent<engine::SphereCollider>();
  // Frames of a third of a step: each world steps once in every third frame.
  for (int i = 0; i < 30; ++i) runtime.runFrame(kStep / 3.0f);
  // 30 frames of a third of a step make 10 steps: 9.81 * 10 * 0.02 = 1.962 m/s downwards in both
  // worlds.
  EXPECT_NEAR(flat.body->velocity().y, -9.81f * 10.0f * kStep, 1e-3f);
  EXPECT_NEAR(body.velocity().y, flat.body->velocity().y, 1e-3f);
}

// The null world has to be installed before anything asks for the world; asking again gives the
// same one. The disc starts inside the box, so even an overlap that is there from the beginning
// must bring no notice.
TEST(World2D, TheNullTwinSimulatesNothing) {
  engine::Runtime runtime;
  engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::installNull(runtime);
  EXPECT_EQ(&engine::PhysicsWorld2D::installNull(runtime), &world);
  EXPECT_EQ(&engine::PhysicsWorld2D::of(runtime), &world);
  addBox(runtime, "Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  Disc disc = addDisc(runtime, {0.0f, 0.2f});
  disc.body->setVelocity({0.0f, -3.0f});
  disc.body->addForce({0.0f, 1000.0f});
  steps(runtime, 10);
  EXPECT_EQ(disc.object->position(), glm::vec3(0.0f, 0.2f, 0.0f));
  // The speed reads back as it was set, but moves nothing, and the force does not change it.
  EXPECT_EQ(disc.body->velocity(), glm::vec2(0.0f, -3.0f));
  EXPECT_TRUE(disc.seen->contacts.empty());
  EXPECT_EQ(world.overlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_EQ(world.simulatedBodyCount(), 0);
}

// Asking for the world creates the real one. A later installNull hands that one back and does not
// replace it, so bodies go on falling.
TEST(World2D, TheNullTwinComesTooLateOnceAWorldIsInUse) {
  engine::Runtime runtime;
  engine::PhysicsWorld2D& real = engine::PhysicsWorld2D::of(runtime);
  EXPECT_EQ(&engine::PhysicsWorld2D::installNull(runtime), &real);
  Disc disc = addDisc(runtime, {0.0f, 0.0f});
  steps(runtime, 1);
  EXPECT_LT(disc.body->velocity().y, 0.0f) << "still simulated";
}

}  // namespace
