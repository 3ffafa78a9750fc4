#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/mesh.h"

class btCollisionShape;

namespace engine {

namespace physics_detail {
struct World;
struct Record;
}  // namespace physics_detail

// The solid shape of an object. Contacts and trigger entries go to the components of the
// collider's own object, naming the object of the other collider. Shapes ignore object scale.
//
// The fields are read when the collider joins the simulation (the first physics step after it
// was made). A collider that is part of a body keeps the pose relative to the body that it had
// then; the body's own motion carries it. In a body of several colliders, the first one's
// friction and bounciness stand for all of them.
class Collider : public Component {
 public:
  ~Collider() override;

  // Reports entries and never pushes anything.
  bool isTrigger = false;
  // Offset of the shape in the object's own frame.
  glm::vec3 center{0.0f};
  float friction = 0.5f;
  // 0 stops dead on impact, 1 bounces back at full speed.
  float bounciness = 0.0f;

  void awake() override;

 protected:
  Collider() = default;
  // The Bullet shape for this collider, or null (logged) when it cannot make one.
  virtual std::shared_ptr<btCollisionShape> makeShape(physics_detail::World& world) const = 0;

 private:
  friend struct physics_detail::World;
  physics_detail::World* world_ = nullptr;
  physics_detail::Record* record_ = nullptr;
  int part_ = -1;  // index among the parts of a body's compound shape
  std::uint64_t id_ = 0;
  std::shared_ptr<btCollisionShape> shape_;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 protected:
  std::shared_ptr<btCollisionShape> makeShape(physics_detail::World& world) const override;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

 protected:
  std::shared_ptr<btCollisionShape> makeShape(physics_detail::World& world) const override;
};

// The convex hull of a mesh's points. Colliders of one mesh share one hull.
class MeshCollider : public Collider {
 public:
  MeshPtr mesh;

 protected:
  std::shared_ptr<btCollisionShape> makeShape(physics_detail::World& world) const override;
};

}  // namespace engine
