/*
 * Runs the simulation behind the 3D physics components on a Bullet dynamics world. Bodies and
 * colliders wait in pending lists until a step turns them into records: one per body, which
 * gathers colliders below it as parts, and one per collider that stands alone. The step then
 * copies object poses into Bullet, advances it, writes dynamic bodies' poses back and gathers new
 * contacts, which a later deliver call hands out. User pointers lead from Bullet's objects back to
 * records, and a body's parts list runs parallel to its compound's children, so a contact's child
 * index finds the collider.
 */
#include "platform/physics3d/world_detail.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/world_members.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"

namespace engine::physics_detail {
namespace {

// Contact points closer than this count as touching (Bullet keeps a few that are just apart).
constexpr btScalar kTouching = 0.01f;
constexpr btScalar kHullMargin = 0.01f;
// Room for the contact notices of a step, made with the world so that a busy step does not grow
// the lists mid-game.
constexpr std::size_t kNoticeCapacity = 64;

// Bullet multiplies motion by this factor, so a 0 holds an axis still: freezing only y gives (1,
// 0, 1).
btVector3 axisFactor(glm::bvec3 frozen) {
  return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

}  // namespace

// Turns the child index of a contact point into a collider. The index has meaning only for a
// compound; a lone collider or a single shape answers whatever the index is, and an index outside
// the parts gives null, which collectContacts skips.
Collider* Record::colliderAt(int part) const {
  if (lone) return lone;
  if (form == Form::Single) return parts.empty() ? nullptr : parts.front();
  if (form == Form::Compound && part >= 0 && static_cast<std::size_t>(part) < parts.size())
    return parts[static_cast<std::size_t>(part)];
  return nullptr;
}

// Bullet's own pools start with capacity for 4,096 manifolds and as many collision algorithms (about
// 4.5 MB, every page written as the free lists are built). A ball among rings touches a handful
// at once; past the pools Bullet takes its blocks from ours, which recycles them.
btDefaultCollisionConstructionInfo World::poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

World::World(Runtime& owner) : runtime(owner), notices_(kNoticeCapacity) {
  dynamics.setGravity(toBt(gravity));
  // Only moving objects need their bounds refreshed each step; static ones are refreshed when
  // they are moved.
  dynamics.setForceUpdateAllAabbs(false);
}

// Bullet's world holds plain pointers to the collision objects, so they are taken out before the
// records that own them go. The components' pointers are then cleared, as they would otherwise
// lead to a world that is gone.
World::~World() {
  for (auto& record : records_) removeFromWorld(*record);
  forgetWorld(records_, pendingBodies_, pendingColliders_, [](auto& member) {
    member.record_ = nullptr;
    member.world_ = nullptr;
  });
}

// Only queues the body. Its fields are read when the next step makes the record, so values set
// between now and then still count.
void World::enqueue(Rigidbody& body) {
  body.world_ = this;
  pendingBodies_.push_back(&body);
}

void World::enqueue(Collider& collider) {
  collider.world_ = this;
  pendingColliders_.push_back(&collider);
}

// A body that never joined is just struck off the pending list. Otherwise its parts must let go of
// the record before dropRecord destroys it; they are not queued again.
void World::release(Rigidbody& body) {
  if (!body.record_) {
    std::erase(pendingBodies_, &body);
    return;
  }
  Record& record = *body.record_;
  // Its colliders stay out of the simulation from now on.
  for (Collider* part : record.parts) {
    part->record_ = nullptr;
    part->part_ = -1;
  }
  record.parts.clear();
  body.record_ = nullptr;
  dropRecord(record);
}

void World::release(Collider& collider) {
  if (!collider.record_) {
    std::erase(pendingColliders_, &collider);
    return;
  }
  Record& record = *collider.record_;
  collider.record_ = nullptr;
  if (record.lone == &collider) {
    dropRecord(record);
  } else {
    removePart(record, collider);
  }
}

// Bodies come first: attach looks for a body that already has a record, and a collider made in the
// same frame as its body would otherwise end up standing alone.
void World::resolvePending() {
  if (pendingBodies_.empty() && pendingColliders_.empty()) return;
  std::vector<Rigidbody*> bodies;
  bodies.swap(pendingBodies_);
  for (Rigidbody* body : bodies) makeBodyRecord(*body);
  std::vector<Collider*> colliders;
  colliders.swap(pendingColliders_);
  for (Collider* collider : colliders) attach(*collider);
}

void World::makeBodyRecord(Rigidbody& body) {
  auto record = std::make_unique<Record>();
  record->owner = &body.object();
  record->body = &body;
  const bool kinematic = body.isKinematic;
  if (kinematic) record->motion = std::make_unique<KinematicMotion>();
  // Kinematic bodies are given mass 0, which Bullet marks as static; the flags are corrected
  // below. A negative mass counts as 0.
  btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : std::max(body.mass, 0.0f), record->motion.get(),
                                                &emptyShape);
  auto rigid = std::make_unique<btRigidBody>(info);
  // Without this flag Bullet would put the world's gravity on the body when it is added,
  // overriding a body whose useGravity_ is off.
  rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (kinematic) {
    rigid->setCollisionFlags((rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // Bodies never fall asleep: a resting ball must still feel a tower that turns under it.
  rigid->setActivationState(DISABLE_DEACTIVATION);
  rigid->setDamping(std::clamp(body.drag, 0.0f, 1.0f), std::clamp(body.angularDrag, 0.0f, 1.0f));
  rigid->setLinearFactor(axisFactor(body.freezePosition));
  rigid->setAngularFactor(axisFactor(body.freezeRotation));
  // The factor clears frozen axes: a held velocity of (3, 4, 5) with y frozen starts as (3, 0, 5).
  rigid->setLinearVelocity(toBt(body.velocity_) * rigid->getLinearFactor());
  rigid->setAngularVelocity(toBt(body.angularVelocity_) * rigid->getAngularFactor());
  rigid->applyCentralForce(toBt(body.force_));
  body.force_ = glm::vec3(0.0f);
  const btTransform pose = toBt(record->owner->position(), record->owner->rotation());
  rigid->setWorldTransform(pose);
  rigid->setInterpolationWorldTransform(pose);
  if (record->motion) record->motion->pose = pose;
  // Noting the version now keeps the first sync from taking the starting pose for a move made by
  // code.
  record->seenVersion = record->owner->transformVersion();
  rigid->setUserPointer(record.get());
  record->object = std::move(rigid);
  // Must be set before applyGravity, which does nothing for a body without a record.
  body.record_ = record.get();
  applyGravity(body);
  record->index = records_.size();
  records_.push_back(std::move(record));
}

// Gives the collider its id and shape, then its place. A solid one joins the nearest body at or
// above its object, passing over bodies that have no record; with none found it stands alone. If
// no shape can be made, it stays without a record and is not tried again.
void World::attach(Collider& collider) {
  collider.id_ = nextColliderId_++;
  collider.shape_ = collider.makeShape(*this);
  if (!collider.shape_) return;
  if (collider.isTrigger) {
    attachLone(collider);
    return;
  }
  for (Object* o = &collider.object(); o; o = o->parent()) {
    if (auto* body = o->getComponent<Rigidbody>(); body && body->record_) {
      attachPart(*body->record_, collider);
      return;
    }
  }
  attachLone(collider);
}

void World::attachLone(Collider& collider) {
  auto record = std::make_unique<Record>();
  record->owner = &collider.object();
  record->lone = &collider;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.shape_.get());
  if (collider.isTrigger) {
    // With no contact response Bullet still finds contact points, which collectContacts needs, but
    // pushes nothing apart. Switching deactivation off keeps the trigger active, since Bullet
    // skips pairs in which neither side is.
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
    object->setActivationState(DISABLE_DEACTIVATION);
  } else {
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  }
  object->setFriction(collider.friction);
  object->setRestitution(collider.bounciness);
  object->setUserPointer(record.get());
  record->object = std::move(object);
  collider.record_ = record.get();
  record->index = records_.size();
  records_.push_back(std::move(record));
}

// The collider's pose in the body's frame. With the body at (10, 0, 0) turned 90 degrees about y,
// and an unturned part at (12, 0, 0) with no centre offset, the world offset (2, 0, 0) becomes (0,
// 0, 2). The centre is given in the part's own frame, so it takes the part's relative turn as
// well.
btTransform World::partTransform(const Record& record, const Collider& collider) const {
  const Object& part = collider.object();
  const glm::quat ownerTurn = glm::inverse(record.owner->rotation());
  const glm::quat rotation = ownerTurn * part.rotation();
  const glm::vec3 position = ownerTurn * (part.position() - record.owner->position()) + rotation * collider.center;
  return toBt(position, rotation);
}

void World::attachPart(Record& record, Collider& collider) {
  // A plain collider's shape frame is the body's own, so Bullet can use the shape directly,
  // without a compound around it.
  const bool plain = &collider.object() == record.owner && collider.center == glm::vec3(0.0f);
  collider.record_ = &record;
  if (record.parts.empty()) {
    record.object->setFriction(collider.friction);
    record.object->setRestitution(collider.bounciness);
  }
  switch (record.form) {
    case Form::Empty:
      record.parts = {&collider};
      collider.part_ = 0;
      if (plain) {
        setForm(record, Form::Single, collider.shape_.get());
      } else {
        record.compound = std::make_unique<btCompoundShape>();
        record.compound->addChildShape(partTransform(record, collider), collider.shape_.get());
        setForm(record, Form::Compound, record.compound.get());
      }
      return;
    case Form::Single: {
      Collider* first = record.parts.front();
      record.compound = std::make_unique<btCompoundShape>();
      // Identity is right here because only a plain collider can have put the record in the Single
      // form.
      record.compound->addChildShape(btTransform::getIdentity(), first->shape_.get());
      record.compound->addChildShape(partTransform(record, collider), collider.shape_.get());
      collider.part_ = 1;
      record.parts.push_back(&collider);
      setForm(record, Form::Compound, record.compound.get());
      return;
    }
    case Form::Compound:
      record.compound->addChildShape(partTransform(record, collider), collider.shape_.get());
      collider.part_ = static_cast<int>(record.parts.size());
      record.parts.push_back(&collider);
      // Bounds and mass wait for the next sync, so a body gaining fifty parts in one step computes
      // them once.
      record.boundsStale = true;
      return;
  }
}

// Takes one collider out of a body's shape. The collision object must stop using that shape here,
// as the collider may be about to go. A compound left with a single part stays a compound.
void World::removePart(Record& record, Collider& collider) {
  const int index = collider.part_;
  collider.part_ = -1;
  if (record.form == Form::Single) {
    record.parts.clear();
    if (record.owner->removalPending()) {
      // The body goes at the end of this frame too: just take it out now.
      removeFromWorld(record);
      record.object->setCollisionShape(&emptyShape);
      record.form = Form::Empty;
    } else {
      setForm(record, Form::Empty, &emptyShape);
    }
    return;
  }
  if (record.form != Form::Compound || index < 0 || static_cast<std::size_t>(index) >= record.parts.size()) return;
  // Bullet moves the last child into the freed place; the parts list does the same.
  record.compound->removeChildShapeByIndex(index);
  const std::size_t last = record.parts.size() - 1;
  // With parts A, B, C, D, taking out index 1 leaves A, D, C, and D's part_ becomes 1. If the two
  // orders drifted apart, contacts would be reported for the wrong collider.
  record.parts[static_cast<std::size_t>(index)] = record.parts[last];
  record.parts[static_cast<std::size_t>(index)]->part_ = index;
  record.parts.pop_back();
  if (record.parts.empty() && !record.owner->removalPending()) {
    setForm(record, Form::Empty, &emptyShape);
  } else {
    record.boundsStale = true;
  }
}

// The order matters: the object gets its new shape before the old compound is freed, and the form
// is set before updateMass reads it. A record that was out of the world stays out; sync adds it
// when its turn comes.
void World::setForm(Record& record, Form form, btCollisionShape* shape) {
  // A body changes its kind of shape only out of the world, so Bullet forgets its cached pairs.
  const bool wasIn = record.inWorld;
  removeFromWorld(record);
  record.object->setCollisionShape(shape);
  if (form != Form::Compound) record.compound.reset();
  record.form = form;
  updateMass(record);
  if (wasIn) addToWorld(record);
}

// Recomputes what depends on mass and shape; lone colliders and kinematic bodies have nothing to
// compute. The mass field is read here, so a later change to it takes hold the next time the shape
// changes.
void World::updateMass(Record& record) {
  Rigidbody* body = record.body;
  if (!body || body->isKinematic) return;
  btRigidBody* rigid = record.rigid();
  const btScalar mass = std::max(body->mass, 0.0f);
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  // Without a shape or mass the inertia stays zero, which Bullet treats as a body that no torque
  // can turn.
  if (record.form != Form::Empty && mass > 0.0f) rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
  rigid->setMassProps(mass, inertia);
  rigid->updateInertiaTensor();
  // Bullet keeps gravity as a force, mass times acceleration, so it is set again for the new mass.
  applyGravity(*body);
  if (body->continuousCollision && record.form != Form::Empty) {
    btVector3 centre;
    btScalar radius = 0.0f;
    rigid->getCollisionShape()->getBoundingSphere(centre, radius);
    // Sweeping starts once a step's motion exceeds the bounding radius. With a radius of 0.5 and
    // steps of 0.02 s that is above 25 units per second, and the swept sphere then has a radius of
    // 0.45.
    rigid->setCcdMotionThreshold(radius);
    rigid->setCcdSweptSphereRadius(radius * 0.9f);
  }
}

void World::addToWorld(Record& record) {
  if (record.inWorld) return;
  if (record.body) {
    // Bullet picks the filter itself: a kinematic body is grouped with the static objects, so it
    // meets dynamic bodies and triggers but neither fixed colliders nor other kinematic bodies.
    dynamics.addRigidBody(record.rigid());
    applyGravity(*record.body);
  } else if (record.lone->isTrigger) {
    // The default group with a full mask lets a trigger meet fixed colliders too. The static
    // filter below leaves its own group out, so two fixed colliders are never paired.
    dynamics.addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    dynamics.addCollisionObject(record.object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  record.inWorld = true;
}

void World::removeFromWorld(Record& record) {
  if (!record.inWorld) return;
  if (record.body) {
    dynamics.removeRigidBody(record.rigid());
  } else {
    dynamics.removeCollisionObject(record.object.get());
  }
  record.inWorld = false;
}

// Fills the gap with the last record instead of shifting the rest: dropping index 1 of five moves
// record 4 to place 1. The index is copied first because the move may destroy the record that the
// reference names.
void World::dropRecord(Record& record) {
  removeFromWorld(record);
  const std::size_t index = record.index;
  records_[index] = std::move(records_.back());
  records_[index]->index = index;
  records_.pop_back();
}

// Brings one record in line with its object before the step. A disabled or inactive one leaves the
// Bullet world but keeps its record and shape, so it can return without being built again.
void World::sync(Record& record) {
  const bool enabled = record.body ? record.body->enabled() : record.lone->enabled();
  if (!enabled || !record.owner->activeInHierarchy()) {
    removeFromWorld(record);
    return;
  }
  Object& owner = *record.owner;
  if (record.body) {
    btRigidBody* rigid = record.rigid();
    if (record.body->isKinematic) {
      record.motion->pose = toBt(owner.position(), owner.rotation());
      // Bullet derives a kinematic body's velocity from the change of pose between steps. Setting
      // both transforms on entry keeps a move made while it was out from turning into a violent
      // push.
      if (!record.inWorld) {
        rigid->setWorldTransform(record.motion->pose);
        rigid->setInterpolationWorldTransform(record.motion->pose);
      }
    } else if (owner.transformVersion() != record.seenVersion) {
      // Moved by code since the last step: the body jumps there.
      const btTransform pose = toBt(owner.position(), owner.rotation());
      rigid->setWorldTransform(pose);
      rigid->setInterpolationWorldTransform(pose);
      record.seenVersion = owner.transformVersion();
    }
    if (record.boundsStale) {
      record.boundsStale = false;
      record.compound->recalculateLocalAabb();
      updateMass(record);
      if (record.inWorld) dynamics.updateSingleAabb(rigid);
    }
  } else {
    const glm::quat rotation = owner.rotation();
    const glm::vec3 position = owner.position() + rotation * record.lone->center;
    if (position != record.lastPosition || rotation != record.lastRotation) {
      record.object->setWorldTransform(toBt(position, rotation));
      record.lastPosition = position;
      record.lastRotation = rotation;
      if (record.inWorld) dynamics.updateSingleAabb(record.object.get());
    }
  }
  // Comes last, so that an object entering the world has its bounds computed from its current
  // pose.
  addToWorld(record);
}

void World::writeBack(Record& record) {
  const btTransform& pose = record.rigid()->getWorldTransform();
  record.owner->setPosition(toGlm(pose.getOrigin()));
  record.owner->setRotation(toGlm(pose.getRotation()));
  // Writing the pose changes the object's version as well; without noting it, the next sync would
  // take this for a move by code.
  record.seenVersion = record.owner->transformVersion();
}

void World::step(float dt) {
  resolvePending();
  for (std::size_t i = 0; i < records_.size(); ++i) sync(*records_[i]);
  // Zero substeps makes Bullet take one step of exactly dt, with no time carried over or
  // interpolated, so the poses written back belong to this step.
  dynamics.stepSimulation(dt, 0, dt);
  for (auto& record : records_) {
    if (record->body && !record->body->isKinematic && record->inWorld) writeBack(*record);
  }
  collectContacts();
}

// Reports each pair of colliders once, in the step it begins to touch. Pairs are formed from
// colliders, not bodies, so a ball rolling from one part of a tower to the next is reported anew.
void World::collectContacts() {
  pairs_.beginStep();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const auto* first = static_cast<const Record*>(manifold->getBody0()->getUserPointer());
    const auto* second = static_cast<const Record*>(manifold->getBody1()->getUserPointer());
    if (!first || !second) continue;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      // A gap of 0.008 still counts as touching, one of 0.02 does not; overlap gives a negative
      // distance.
      if (point.getDistance() > kTouching) continue;
      Collider* a = first->colliderAt(point.m_index0);
      Collider* b = second->colliderAt(point.m_index1);
      if (!a || !b || a == b) continue;
      // Must be called for every touching pair, old ones included, or a lasting contact would look
      // new in the next step. Further points of the same pair return false.
      if (pairs_.touch(a->id_, b->id_))
        notices_.add(a->object().handle(), b->object().handle(), a->isTrigger || b->isTrigger);
    }
  }
  pairs_.endStep();
}

void World::deliver() { notices_.deliver(runtime); }

std::shared_ptr<btCollisionShape> World::hullOf(const MeshPtr& mesh) {
  if (!mesh || mesh->positions.size() < 4) {
    log::warning("physics: a mesh collider without a mesh of at least four points is left out");
    return nullptr;
  }
  // The cache goes by the mesh object, so changes to its points after the first hull was made are
  // not seen.
  if (auto it = hulls_.find(mesh.get()); it != hulls_.end()) return it->second.second;
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  // Render meshes repeat corners once per face; a hull wants each point once.
  struct PointHash {
    std::size_t operator()(const glm::vec3& p) const {
      return std::hash<float>()(p.x) ^ (std::hash<float>()(p.y) << 1) ^ (std::hash<float>()(p.z) << 2);
    }
  };
  std::unordered_set<glm::vec3, PointHash> seen;
  for (const glm::vec3& p : mesh->positions) {
    // A cube stored with 24 vertices adds 8 points. Passing false puts off the bounds, which are
    // computed once after all points are in.
    if (seen.insert(p).second) hull->addPoint(toBt(p), false);
  }
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  hulls_[mesh.get()] = {mesh, hull};
  return hull;
}

void World::setGravity(glm::vec3 value) {
  gravity = value;
  dynamics.setGravity(toBt(value));
  // Bodies opt out of Bullet's world gravity, so each one must be given the new value itself.
  for (auto& record : records_) {
    if (record->body) applyGravity(*record->body);
  }
}

// A body still pending is skipped; makeBodyRecord calls this again once the record exists.
void World::applyGravity(Rigidbody& body) {
  if (!body.record_) return;
  body.record_->rigid()->setGravity(body.useGravity_ ? toBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
}

}  // namespace engine::physics_detail
