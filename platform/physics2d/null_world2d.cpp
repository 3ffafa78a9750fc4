/*
 * Gives components a world to talk to without simulating. Joining only sets the component's back
 * pointer, which routes its later calls here, and leaving clears it; velocities live in the bodies
 * themselves.
 */
#include "platform/physics2d/null_world2d.h"

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace engine {

class NullWorld2D final : public PhysicsWorld2D {
 public:
  glm::vec2 gravity() const override { return gravity_; }
  void setGravity(glm::vec2 gravity) override { gravity_ = gravity; }
  Collider2D* overlapPoint(glm::vec2 /*point*/) override { return nullptr; }
  int simulatedBodyCount() const override { return 0; }

  void join(Rigidbody2D& body) override { body.world_ = this; }
  void leave(Rigidbody2D& body) override { body.world_ = nullptr; }
  void join(Collider2D& collider) override { collider.world_ = this; }
  void leave(Collider2D& collider) override { collider.world_ = nullptr; }
  glm::vec2 velocity(const Rigidbody2D& body) const override { return body.velocity_; }
  // This is the field a body also uses before it joins, so nothing is lost on joining: set 3
  // before awake() and velocity() still reads 3 afterwards.
  void setVelocity(Rigidbody2D& body, glm::vec2 velocity) override { body.velocity_ = velocity; }
  void addForce(Rigidbody2D& /*body*/, glm::vec2 /*force*/) override {}

 private:
  glm::vec2 gravity_{0.0f, -9.81f};
};

std::unique_ptr<PhysicsWorld2D> makeNullWorld2D() { return std::make_unique<NullWorld2D>(); }

}  // namespace engine
