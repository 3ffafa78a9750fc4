#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

namespace physics_detail {
struct World;
struct Record;
}  // namespace physics_detail

// A simulated body on its object. Its shape is made of the colliders on its object and on the
// objects below it. A dynamic body moves its object after every physics step; a kinematic one
// follows its object (which game code turns or moves) and pushes dynamic bodies out of the way.
//
// mass, the drags, isKinematic, the freeze flags and continuousCollision are read when the body joins the
// simulation (the first physics step after it was made). The body moves its object in world
// space; moving the object from code places the body there at the next step.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;
  // Share of the velocity and of the spin lost per second (0 keeps them, 1 stops the body at once).
  // Angular drag alone lets a ball roll to rest without slowing its flight.
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool isKinematic = false;
  // Locks motion along or about world axes (x, y, z): a frozen axis keeps its value.
  glm::bvec3 freezePosition{false};
  glm::bvec3 freezeRotation{false};
  // Sweeps fast motion so the body cannot pass through thin geometry between two steps.
  bool continuousCollision = false;

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);

  glm::vec3 velocity() const;
  // Frozen axes stay at 0.
  void setVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 radiansPerSecond);
  // A force in newtons over the next physics step; call it every step for a lasting push.
  void addForce(glm::vec3 force);
  // A change of momentum at once.
  void addImpulse(glm::vec3 impulse);

  void awake() override;

 private:
  friend struct physics_detail::World;
  physics_detail::World* world_ = nullptr;
  physics_detail::Record* record_ = nullptr;
  // Held until the body joins the simulation.
  bool useGravity_ = true;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 force_{0.0f};
};

}  // namespace engine
