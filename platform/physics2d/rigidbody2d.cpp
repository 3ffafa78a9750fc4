/*
 * Passes velocity and force on to the world once awake() has joined one; until then the body's own
 * fields hold them.
 */
#include "platform/physics2d/rigidbody2d.h"

#include "platform/core/object.h"
#include "platform/physics2d/physics_world2d.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->leave(*this);
}

void Rigidbody2D::awake() { PhysicsWorld2D::of(object().runtime()).join(*this); }

glm::vec2 Rigidbody2D::velocity() const { return world_ ? world_->velocity(*this) : velocity_; }

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
  if (world_) {
    world_->setVelocity(*this, velocity);
  } else {
    velocity_ = velocity;
  }
}

void Rigidbody2D::addForce(glm::vec2 force) {
  if (world_) {
    world_->addForce(*this, force);
  } else {
    // Forces add up, so 1 and then 2 leave 3 waiting, whereas a second setVelocity replaces the
    // first.
    force_ += force;
  }
}

}  // namespace engine
