/*
 * Runs the 2D physics of a runtime on a Box2D world and keeps game objects and Box2D bodies in
 * step. Components that join are only queued; prepare() turns them into records, bodies first, and
 * then copies changes made by the game into Box2D. Both physicsStep and overlapPoint begin with
 * prepare(), so each works on the objects as they are now. After a step the poses of moving bodies
 * are written back to their objects, while touches wait in a list until deliverNotices is called.
 * Leaving takes effect at once, which is why every pointer between component, record and fixture
 * is cleared on the spot.
 */
#include "platform/physics2d/box2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/contact_notices.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/world_members.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/plane_pose.h"
#include "platform/physics2d/rigidbody2d.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Room for the contact notices of a step, made with the world so that a busy step does not grow
// the lists mid-game.
constexpr std::size_t kNoticeCapacity = 64;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }

// One body of the Box2D world: a Rigidbody2D with its parts, or a collider of its own.
struct Record {
  Object* owner = nullptr;
  // Exactly one of body and lone is set: makeBody sets the first, attachLone the second. The rest
  // of the code tells the two kinds of record apart by this.
  Rigidbody2D* body = nullptr;
  Collider2D* lone = nullptr;
  // Owned by the b2World; dropRecord destroys it.
  b2Body* b2 = nullptr;
  std::vector<Collider2D*> parts;  // a body's colliders
  float appliedMass = 0.0f;        // a body's mass as Box2D has it
  // A body: the object's transform version after the body last wrote it.
  std::uint64_t seenVersion = UINT64_MAX;
  // A lone collider: the pose last handed to Box2D.
  PlanePose lastPose{glm::vec2(NAN), 0.0f};
  // Kept equal to the record's slot, so that dropRecord can remove it without a search.
  std::size_t index = 0;  // in Box2DWorld::records_

  bool wanted() const {
    const Component* c = body ? static_cast<const Component*>(body) : lone;
    return c->enabled() && owner->activeInHierarchy();
  }
};

// makeFixture stores the collider's address in the fixture; this reads it back.
Collider2D* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Box2D reports touches that begin while it steps; they are only written down here, and handed
// to the game after the step.
class BeginListener final : public b2ContactListener {
 public:
  explicit BeginListener(ContactNotices& out) : out_(out) {}
  // The Box2D world is locked during a step, so game code run from here could not create or
  // destroy bodies.
  void BeginContact(b2Contact* contact) override {
    const Collider2D* a = colliderOf(contact->GetFixtureA());
    const Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Handles are noted instead of pointers, since an object may be destroyed before the notices
    // are delivered. One trigger of the two is enough to make the touch a trigger's.
    out_.add(a->object().handle(), b->object().handle(), a->isTrigger || b->isTrigger);
  }

 private:
  ContactNotices& out_;
};

}  // namespace

// A component that has joined has world_ set. Its record_ stays null while it waits in a pending
// list, and also for a collider that gave no shape or whose body has left; a set record_ means
// that Box2D knows it. Code that takes a component must handle both states.
class Box2DWorld final : public PhysicsWorld2D {
 public:
  explicit Box2DWorld(Runtime& runtime) : runtime_(runtime) {
    world_.SetContactListener(&listener_);
    // A resting body must still feel a fixed collider moved under it.
    world_.SetAllowSleeping(false);
  }
  ~Box2DWorld() override;
  Box2DWorld(const Box2DWorld&) = delete;
  Box2DWorld& operator=(const Box2DWorld&) = delete;

  glm::vec2 gravity() const override { return toGlm(world_.GetGravity()); }
  void setGravity(glm::vec2 gravity) override { world_.SetGravity(toB2(gravity)); }
  Collider2D* overlapPoint(glm::vec2 point) override;
  int simulatedBodyCount() const override;

  void join(Rigidbody2D& body) override;
  void leave(Rigidbody2D& body) override;
  void join(Collider2D& collider) override;
  void leave(Collider2D& collider) override;
  glm::vec2 velocity(const Rigidbody2D& body) const override;
  void setVelocity(Rigidbody2D& body, glm::vec2 velocity) override;
  void addForce(Rigidbody2D& body, glm::vec2 force) override;

  void physicsStep(float dt) override;
  void deliverNotices() override;

 private:
  static Record* recordOf(const Rigidbody2D& body) { return static_cast<Record*>(body.record_); }
  static Record* recordOf(const Collider2D& collider) { return static_cast<Record*>(collider.record_); }

  // Brings pending components in and every record in line with its object.
  void prepare();
  void resolvePending();
  void makeBody(Rigidbody2D& body);
  void attach(Collider2D& collider);
  void attachLone(Collider2D& collider);
  void attachPart(Record& record, Collider2D& collider);
  b2Fixture* makeFixture(b2Body& b2, Collider2D& collider, const Shape2D& shape, PlanePose relative);
  void applyMass(Record& record);
  void dropRecord(Record& record);
  std::unique_ptr<Record> takeRecord();
  void sync(Record& record);
  void writeBack(Record& record);

  Runtime& runtime_;
  b2World world_{b2Vec2(0.0f, -9.81f)};
  ContactNotices notices_{kNoticeCapacity};
  // Declared after notices_, to which it keeps a reference.
  BeginListener listener_{notices_};
  std::vector<std::unique_ptr<Record>> records_;
  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> pendingColliders_;
  // The pending lists being resolved: double-buffered with the two above (swapped, capacity kept).
  std::vector<Rigidbody2D*> joiningBodies_;
  std::vector<Collider2D*> joiningColliders_;
  // Records of bodies that left, kept for the next ones to join.
  std::vector<std::unique_ptr<Record>> spareRecords_;
  // Numbers follow the order in which colliders are attached and settle ties in overlapPoint.
  std::uint64_t nextColliderId_ = 1;
};

Box2DWorld::~Box2DWorld() {
  // Components can outlive the world, so their pointers into it are cleared, those of pending ones
  // included. The Box2D bodies go with world_.
  forgetWorld(records_, pendingBodies_, pendingColliders_, [](auto& member) {
    member.record_ = nullptr;
    member.world_ = nullptr;
  });
}

int Box2DWorld::simulatedBodyCount() const {
  int count = 0;
  // Lone colliders count too, fixed ones included; components still pending do not. Whether a body
  // is enabled is as the last prepare() left it.
  for (const auto& record : records_) count += record->b2->IsEnabled() ? 1 : 0;
  return count;
}

void Box2DWorld::join(Rigidbody2D& body) {
  body.world_ = this;
  // Box2D hears nothing yet, so settings changed between joining and the next prepare(), such as
  // the mass or isKinematic, still shape the body that is made.
  pendingBodies_.push_back(&body);
}

void Box2DWorld::join(Collider2D& collider) {
  collider.world_ = this;
  pendingColliders_.push_back(&collider);
}

void Box2DWorld::leave(Rigidbody2D& body) {
  body.world_ = nullptr;
  Record* record = recordOf(body);
  if (!record) {
    // Still waiting: without this, resolvePending would later follow a pointer to a component that
    // has left.
    std::erase(pendingBodies_, &body);
    return;
  }
  // Its colliders go with it and stay out of the simulation from now on.
  for (Collider2D* part : record->parts) {
    // Destroying the Box2D body frees its fixtures, so these pointers would dangle. With record_
    // null, a part that leaves later takes the pending path and touches no fixture.
    part->record_ = nullptr;
    part->fixture_ = nullptr;
  }
  record->parts.clear();
  body.record_ = nullptr;
  dropRecord(*record);
}

void Box2DWorld::leave(Collider2D& collider) {
  collider.world_ = nullptr;
  Record* record = recordOf(collider);
  if (!record) {
    std::erase(pendingColliders_, &collider);
    return;
  }
  collider.record_ = nullptr;
  // A lone collider is the whole record, so its body goes too. A part gives up just its fixture,
  // and the body lives on.
  if (record->lone == &collider) {
    dropRecord(*record);
    return;
  }
  if (auto* fixture = static_cast<b2Fixture*>(collider.fixture_)) record->b2->DestroyFixture(fixture);
  collider.fixture_ = nullptr;
  std::erase(record->parts, &collider);
  // Box2D recomputes the mass from the remaining fixtures' densities when one is destroyed, so the
  // body's own mass has to be set again.
  applyMass(*record);
}

glm::vec2 Box2DWorld::velocity(const Rigidbody2D& body) const {
  const Record* record = recordOf(body);
  // Before the body is made its velocity is held in velocity_, which makeBody hands over; from
  // then on Box2D's value is the one that counts.
  return record ? toGlm(record->b2->GetLinearVelocity()) : body.velocity_;
}

void Box2DWorld::setVelocity(Rigidbody2D& body, glm::vec2 velocity) {
  if (Record* record = recordOf(body)) {
    record->b2->SetLinearVelocity(toB2(velocity));
  } else {
    body.velocity_ = velocity;
  }
}

void Box2DWorld::addForce(Rigidbody2D& body, glm::vec2 force) {
  if (Record* record = recordOf(body)) {
    record->b2->ApplyForceToCenter(toB2(force), true);
  } else {
    // Forces add up until the body exists: (0, 5) and then (0, 3) are applied as (0, 8) when
    // makeBody runs.
    body.force_ += force;
  }
}

void Box2DWorld::prepare() {
  // Comes first so that records made here are brought in line in the same pass.
  resolvePending();
  for (std::size_t i = 0; i < records_.size(); ++i) sync(*records_[i]);
}

void Box2DWorld::resolvePending() {
  if (pendingBodies_.empty() && pendingColliders_.empty()) return;
  joiningBodies_.clear();
  // Swapped out before the loop, so a component that joins during it lands in the other list and
  // does not disturb the iteration.
  joiningBodies_.swap(pendingBodies_);
  // Bodies must all exist before colliders are attached: attach looks for a body with a record,
  // and would make a lone collider of a part whose body was still waiting.
  for (Rigidbody2D* body : joiningBodies_) makeBody(*body);
  joiningColliders_.clear();
  joiningColliders_.swap(pendingColliders_);
  for (Collider2D* collider : joiningColliders_) attach(*collider);
}

void Box2DWorld::makeBody(Rigidbody2D& body) {
  std::unique_ptr<Record> record = takeRecord();
  record->owner = &body.object();
  record->body = &body;
  const PlanePose pose = planePoseOf(*record->owner);
  b2BodyDef def;
  def.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = toB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = toB2(body.velocity_);
  def.gravityScale = body.gravityScale;
  def.fixedRotation = body.freezeRotation;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
  record->b2 = world_.CreateBody(&def);
  record->b2->ApplyForceToCenter(toB2(body.force_), true);
  // Cleared because it has now been applied.
  body.force_ = glm::vec2(0.0f);
  // The body was just made at the object's pose, so the next sync need not move it there.
  record->seenVersion = record->owner->transformVersion();
  body.record_ = record.get();
  applyMass(*record);
  record->index = records_.size();
  records_.push_back(std::move(record));
}

void Box2DWorld::attach(Collider2D& collider) {
  collider.id_ = nextColliderId_++;
  if (!collider.isTrigger) {
    // The search starts at the collider's own object and climbs, so the nearest body with a record
    // wins: a collider two levels below a body becomes its part unless an object between them has
    // a body of its own. Triggers skip the search and stand alone even on a body's object.
    for (Object* o = &collider.object(); o; o = o->parent()) {
      if (auto* body = o->getComponent<Rigidbody2D>(); body && recordOf(*body)) {
        attachPart(*recordOf(*body), collider);
        return;
      }
    }
  }
  attachLone(collider);
}

void Box2DWorld::attachLone(Collider2D& collider) {
  Shape2D shape;
  // A collider without a shape gets no record and stays out of the simulation.
  if (!collider.describe(shape)) return;
  std::unique_ptr<Record> record = takeRecord();
  record->owner = &collider.object();
  record->lone = &collider;
  const PlanePose pose = planePoseOf(*record->owner);
  b2BodyDef def;
  // A trigger moves as a body that nothing pushes, so that it meets fixed colliders too (Box2D
  // lets two unmoving bodies pass each other unnoticed).
  def.type = collider.isTrigger ? b2_dynamicBody : b2_staticBody;
  def.position = toB2(pose.position);
  def.angle = pose.angle;
  // With no gravity and no rotation, a trigger's dynamic body stays where sync puts it.
  def.gravityScale = 0.0f;
  def.fixedRotation = true;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
  record->b2 = world_.CreateBody(&def);
  record->lastPose = pose;
  collider.record_ = record.get();
  // The body stands at the collider's own pose, so the relative pose is zero; makeFixture still
  // adds the offset.
  collider.fixture_ = makeFixture(*record->b2, collider, shape, {glm::vec2(0.0f), 0.0f});
  record->index = records_.size();
  records_.push_back(std::move(record));
}

void Box2DWorld::attachPart(Record& record, Collider2D& collider) {
  Shape2D shape;
  if (!collider.describe(shape)) return;
  const PlanePose body = planePoseOf(*record.owner);
  const PlanePose part = planePoseOf(collider.object());
  collider.record_ = &record;
  // The shape is placed in the body's frame: for an unrotated body at (2, 0) and a part at (3, 1),
  // the relative position is (1, 1).
  collider.fixture_ = makeFixture(*record.b2, collider, shape, relativePose(body, part));
  record.parts.push_back(&collider);
  // Creating a fixture with density makes Box2D recompute the mass, so the body's own is set again
  // afterwards.
  applyMass(record);
}

b2Fixture* Box2DWorld::makeFixture(b2Body& b2, Collider2D& collider, const Shape2D& shape, PlanePose relative) {
  // The offset turns with the collider: a relative position of (1, 0), a quarter turn and an
  // offset of (0.5, 0) put the centre at (1, 0.5).
  const glm::vec2 centre = relative.position + rotated(collider.offset, relative.angle);
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.kind == Shape2D::Kind::Box) {
    // Box2D takes half extents, so a 2 by 1 box is passed as 1 and 0.5.
    box.SetAsBox(shape.size.x * 0.5f, shape.size.y * 0.5f, toB2(centre), relative.angle);
    def.shape = &box;
  } else {
    circle.m_p = toB2(centre);
    circle.m_radius = shape.radius;
    def.shape = &circle;
  }
  def.isSensor = collider.isTrigger;
  def.friction = collider.friction;
  def.restitution = collider.bounciness;
  // Solid parts share the body's mass by area; the body's own mass is set over it.
  def.density = collider.isTrigger ? 0.0f : 1.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  // CreateFixture copies the shape, so the local box and circle may go out of scope.
  return b2.CreateFixture(&def);
}

void Box2DWorld::applyMass(Record& record) {
  if (!record.body || record.body->isKinematic) return;
  // The value as the game set it, before the fallback below. A mass of 0 is simulated as 1 but
  // remembered as 0, so sync does not see a change at every step.
  record.appliedMass = record.body->mass;
  const float mass = record.body->mass > 0.0f ? record.body->mass : 1.0f;
  // Derives mass, centre and inertia afresh from the fixtures' densities, so that the scaling
  // below starts from the current shapes and not from an earlier result.
  record.b2->ResetMassData();
  b2MassData data;
  record.b2->GetMassData(&data);
  if (data.mass > 0.0f && record.b2->GetFixtureList()) {
    // Inertia grows in proportion to mass. A 2 by 1 box of density 1 weighs 2; for a body mass of
    // 10 its inertia is multiplied by 5, and the centre stays where the shapes put it.
    data.I *= mass / data.mass;
  } else {
    data.center = b2Vec2(0.0f, 0.0f);
    data.I = 0.0f;
  }
  data.mass = mass;
  record.b2->SetMassData(&data);
}

void Box2DWorld::dropRecord(Record& record) {
  world_.DestroyBody(record.b2);
  const std::size_t index = record.index;
  // The record is kept for reuse, so callers must already have cleared the component's pointer to
  // it, which would otherwise lead to another component's record later.
  spareRecords_.push_back(std::move(records_[index]));
  // The last record fills the gap: dropping A from [A, B, C] leaves [C, B], with C's index now 0.
  // The order of records_ is therefore not stable. For the last record itself there is nothing to
  // move.
  if (index + 1 < records_.size()) {
    records_[index] = std::move(records_.back());
    records_[index]->index = index;
  }
  records_.pop_back();
}

std::unique_ptr<Record> Box2DWorld::takeRecord() {
  if (spareRecords_.empty()) return std::make_unique<Record>();
  std::unique_ptr<Record> record = std::move(spareRecords_.back());
  spareRecords_.pop_back();
  // A fresh record, keeping the capacity of its parts list.
  std::vector<Collider2D*> parts = std::move(record->parts);
  parts.clear();
  *record = Record{};
  record->parts = std::move(parts);
  return record;
}

void Box2DWorld::sync(Record& record) {
  const bool wanted = record.wanted();
  if (record.b2->IsEnabled() != wanted) record.b2->SetEnabled(wanted);
  // A disabled body is not updated, but seenVersion and lastPose keep their old values, so a move
  // made meanwhile is noticed once it is enabled again.
  if (!wanted) return;
  Object& owner = *record.owner;
  if (record.body) {
    record.b2->SetGravityScale(record.body->gravityScale);
    if (record.body->mass != record.appliedMass) applyMass(record);
    if (owner.transformVersion() != record.seenVersion) {
      // Moved by code since the last step: the body jumps there and keeps its velocity.
      const PlanePose pose = planePoseOf(owner);
      record.b2->SetTransform(toB2(pose.position), pose.angle);
      record.seenVersion = owner.transformVersion();
    }
    return;
  }
  const PlanePose pose = planePoseOf(owner);
  // A lone collider follows its object and never the reverse; Box2D is told only when the pose
  // differs from the one last sent.
  if (pose.position != record.lastPose.position || pose.angle != record.lastPose.angle) {
    record.b2->SetTransform(toB2(pose.position), pose.angle);
    record.lastPose = pose;
  }
}

void Box2DWorld::writeBack(Record& record) {
  Object& owner = *record.owner;
  const glm::vec3 was = owner.position();
  const glm::vec2 position = toGlm(record.b2->GetPosition());
  // Box2D knows nothing of depth, so the object's z is kept.
  owner.setPosition({position.x, position.y, was.z});
  const float turn = record.b2->GetAngle() - planePoseOf(owner).angle;
  // Box2D's angle keeps counting past a full turn while the object's may not: 6.3832 against 0.1
  // differs by one whole turn, the remainder is about 0, and the rotation is left alone. Otherwise
  // just the difference is applied, about the world z axis, which preserves a tilt out of the
  // plane.
  if (std::abs(std::remainder(turn, 6.2831853f)) > 1e-6f)
    owner.setRotation(glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)) * owner.rotation());
  // Taken after both writes. Otherwise the next sync would mistake them for a move by the game and
  // set the body's transform again.
  record.seenVersion = owner.transformVersion();
}

void Box2DWorld::physicsStep(float dt) {
  prepare();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& record : records_) {
    // Lone colliders are skipped, since their objects place them.
    if (record->body && record->b2->IsEnabled()) writeBack(*record);
  }
}

void Box2DWorld::deliverNotices() { notices_.deliver(runtime_); }

Collider2D* Box2DWorld::overlapPoint(glm::vec2 point) {
  prepare();
  struct Query final : b2QueryCallback {
    // The object with the lowest z wins, and at equal z the collider attached first: z -1 beats z
    // 0, and at the same z id 3 beats id 7.
    b2Vec2 point;
    Collider2D* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* collider = colliderOf(fixture);
      // The tree search works on bounding boxes, so a fixture it reports may still miss the point;
      // TestPoint checks the shape itself. Returning true keeps the search going, as a better
      // match may follow.
      if (!collider || !fixture->GetBody()->IsEnabled() || !fixture->TestPoint(point)) return true;
      const float z = collider->object().position().z;
      if (!best || z < bestZ || (z == bestZ && collider->id_ < best->id_)) {
        best = collider;
        bestZ = z;
      }
      return true;
    }
  } query;
  query.point = toB2(point);
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
  world_.QueryAABB(&query, box);
  return query.best;
}

std::unique_ptr<PhysicsWorld2D> makeBox2DWorld(Runtime& runtime) { return std::make_unique<Box2DWorld>(runtime); }

}  // namespace engine
