#pragma once

// The Bullet side of the physics world; only the physics3d sources include this.

#include <btBulletDynamicsCommon.h>

#ifdef BT_USE_DOUBLE_PRECISION
#error "the game simulates in single precision; the double-precision Bullet must not be mixed in"
#endif

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/contact_notices.h"
#include "platform/core/mesh.h"
#include "platform/physics3d/bullet_memory.h"
#include "platform/physics3d/contact_pairs.h"

namespace engine {
class Runtime;
class Object;
class Rigidbody;
class Collider;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(glm::vec3 position, glm::quat rotation) { return btTransform(toBt(rotation), toBt(position)); }

// Hands a kinematic body the pose its object had at the start of the step; Bullet derives the
// body's velocity from the change, so it pushes what it sweeps into.
struct KinematicMotion final : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& /*unused*/) override {}
};

// How a body's colliders make its shape: none yet, one collider used as it is, or a compound.
enum class Form { Empty, Single, Compound };

// One object of the Bullet world: a body with its parts, or a collider of its own.
struct Record {
  Object* owner = nullptr;
  Rigidbody* body = nullptr;
  Collider* lone = nullptr;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for a body
  std::unique_ptr<KinematicMotion> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<Collider*> parts;  // a body's colliders; index = compound child index
  Form form = Form::Empty;
  bool inWorld = false;
  bool boundsStale = false;
  // A dynamic body: the object's transform version after the body last wrote it.
  std::uint64_t seenVersion = UINT64_MAX;
  // A lone collider: the pose last handed to Bullet.
  glm::vec3 lastPosition{NAN};
  glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::size_t index = 0;  // in World::records

  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
  Collider* colliderAt(int part) const;
};

struct World {
  explicit World(Runtime& runtime);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void enqueue(Rigidbody& body);
  void enqueue(Collider& collider);
  void release(Rigidbody& body);
  void release(Collider& collider);
  void step(float dt);
  void deliver();
  std::shared_ptr<btCollisionShape> hullOf(const MeshPtr& mesh);
  void setGravity(glm::vec3 value);
  void applyGravity(Rigidbody& body);
  int simulatedObjects() const { return dynamics.getNumCollisionObjects(); }

  Runtime& runtime;
  BulletMemory memory;
  btDefaultCollisionConfiguration configuration{poolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  btEmptyShape emptyShape;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

 private:
  static btDefaultCollisionConstructionInfo poolSizes();
  void resolvePending();
  void makeBodyRecord(Rigidbody& body);
  void attach(Collider& collider);
  void attachLone(Collider& collider);
  void attachPart(Record& record, Collider& collider);
  void removePart(Record& record, Collider& collider);
  void setForm(Record& record, Form form, btCollisionShape* shape);
  void updateMass(Record& record);
  void addToWorld(Record& record);
  void removeFromWorld(Record& record);
  void dropRecord(Record& record);
  void sync(Record& record);
  void writeBack(Record& record);
  void collectContacts();
  btTransform partTransform(const Record& record, const Collider& collider) const;

  std::vector<std::unique_ptr<Record>> records_;
  std::vector<Rigidbody*> pendingBodies_;
  std::vector<Collider*> pendingColliders_;
  std::map<const Mesh*, std::pair<MeshPtr, std::shared_ptr<btCollisionShape>>> hulls_;
  ContactPairs pairs_;
  ContactNotices notices_;
  std::uint64_t nextColliderId_ = 1;
};

}  // namespace engine::physics_detail
