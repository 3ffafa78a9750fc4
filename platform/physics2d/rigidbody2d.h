#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

class PhysicsWorld2D;

// A simulated body in the plane on its object. A dynamic body falls with gravity and is pushed by
// forces and contacts; a kinematic one moves only by the velocity it is given. Either moves its
// object after every physics step; moving the object from code puts the body there at the next
// step, keeping its velocity.
//
// isKinematic and freezeRotation are read when the body joins the simulation (the first physics
// step after it was made); mass and gravityScale at every step.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  float mass = 1.0f;
  // The share of the world's gravity this body feels.
  float gravityScale = 1.0f;
  bool isKinematic = false;
  // The body never turns by itself; code may still turn its object.
  bool freezeRotation = false;

  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 velocity);
  // A force in newtons over the next physics step; call it every step for a lasting push.
  void addForce(glm::vec2 force);

  void awake() override;

 private:
  friend class PhysicsWorld2D;
  friend class Box2DWorld;
  friend class NullWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  void* record_ = nullptr;  // the world's own entry, once joined
  // Held until the body joins the simulation (and for good in the null world).
  glm::vec2 velocity_{0.0f};
  glm::vec2 force_{0.0f};
};

}  // namespace engine
