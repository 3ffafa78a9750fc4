#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/system.h"

namespace engine {

class Runtime;
class Rigidbody2D;
class Collider2D;

// The 2D physics of one runtime, in the plane of the world's x and y. It steps with the
// runtime's fixed step, the same as the 3D world; collisions that began and trigger entries are
// collected during the step and handed to the components after it, each side naming the object
// of the other collider.
//
// How objects map onto the simulation:
// - A Rigidbody2D makes one body; every solid collider on its object or below it is part of it.
// - A solid collider with no body above it is fixed; it still follows its object when moved.
// - A trigger collider is a simulated object of its own that only reports entries, and it meets
//   every other collider, fixed ones included; it follows its object.
// Bodies and colliders join the simulation at the first physics step (or point query) after they
// are made, with the pose their objects have then. A body (with its parts) takes part while it is
// enabled and its object active, a collider of its own likewise. Object scale is ignored.
//
// Two kinds: the Box2D world, and a null one for tests that need no physics, in which nothing
// moves, touches or is found, and bodies keep the velocities they are given.
class PhysicsWorld2D : public System {
 public:
  FramePlace place() const override { return frame::kPhysics2D; }
  std::string_view name() const override { return "PhysicsWorld2D"; }
  // The world of a runtime, made (on Box2D), owned by its services and registered on first use.
  static PhysicsWorld2D& of(Runtime& runtime);
  // Makes the null world the runtime's world; it must come before anything asks for the world.
  static PhysicsWorld2D& installNull(Runtime& runtime);

  virtual glm::vec2 gravity() const = 0;
  virtual void setGravity(glm::vec2 gravity) = 0;
  // The collider whose shape holds the world point, inactive and disabled ones left out; of
  // several, the one whose object lies nearest the viewer (lowest z), then the one made first.
  virtual Collider2D* overlapPoint(glm::vec2 point) = 0;
  // Bodies now in the simulation: one per Rigidbody2D, one per collider of its own.
  virtual int simulatedBodyCount() const = 0;

  // The components' side.
  virtual void join(Rigidbody2D& body) = 0;
  virtual void leave(Rigidbody2D& body) = 0;
  virtual void join(Collider2D& collider) = 0;
  virtual void leave(Collider2D& collider) = 0;
  virtual glm::vec2 velocity(const Rigidbody2D& body) const = 0;
  virtual void setVelocity(Rigidbody2D& body, glm::vec2 velocity) = 0;
  virtual void addForce(Rigidbody2D& body, glm::vec2 force) = 0;
};

}  // namespace engine
