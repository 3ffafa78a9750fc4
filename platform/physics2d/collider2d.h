#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

class PhysicsWorld2D;

// What a collider's shape is, for the world to build.
struct Shape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  glm::vec2 size{1.0f};  // a box's width and height
  float radius = 0.5f;   // a circle's
};

// A shape in the plane of the object. Collisions and trigger entries go to the components of
// the collider's own object, naming the object of the other collider.
//
// The fields are read when the collider joins the simulation (the first physics step after it
// was made). A collider that is part of a body keeps the pose relative to the body that it had
// then; the body's motion carries it. In a body of several colliders each keeps its own
// friction and bounciness.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Reports entries and never pushes anything.
  bool isTrigger = false;
  // Where the shape's centre sits in the object's own frame.
  glm::vec2 offset{0.0f};
  float friction = 0.4f;
  // 0 stops dead on impact, 1 bounces back at full speed.
  float bounciness = 0.0f;

  // The shape to build, or false (logged) when the fields make none.
  virtual bool describe(Shape2D& out) const = 0;

  void awake() override;

 protected:
  Collider2D() = default;

 private:
  friend class PhysicsWorld2D;
  friend class Box2DWorld;
  friend class NullWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  void* record_ = nullptr;   // the world's entry this collider is part of, once joined
  void* fixture_ = nullptr;  // the world's own shape entry
  std::uint64_t id_ = 0;     // order of joining, never reused
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};
  bool describe(Shape2D& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool describe(Shape2D& out) const override;
};

}  // namespace engine
