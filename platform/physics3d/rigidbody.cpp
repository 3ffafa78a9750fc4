/*
 * Gives a 3D body one interface over two states. While record_ is null, velocities and forces
 * gather in the body's own fields; once it is set, calls read and write the Bullet body directly.
 */
#include "platform/physics3d/rigidbody.h"

#include "platform/core/runtime.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/world_detail.h"

namespace engine {
namespace {

// Zeroes the frozen axes: (1, 2, 3) with only y frozen gives (1, 0, 3).
glm::vec3 keepFree(glm::vec3 v, glm::bvec3 frozen) {
  return {frozen.x ? 0.0f : v.x, frozen.y ? 0.0f : v.y, frozen.z ? 0.0f : v.z};
}

}  // namespace

using physics_detail::toBt;
using physics_detail::toGlm;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_) world_->release(*this);
}

void Rigidbody::awake() { PhysicsWorld::of(object().runtime()).detail().enqueue(*this); }

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  // The flag is stored first because applyGravity gets only the body, not the new value.
  if (world_) world_->applyGravity(*this);
}

glm::vec3 Rigidbody::velocity() const { return record_ ? toGlm(record_->rigid()->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(glm::vec3 velocity) {
  // Filtered before the branch, so held and live velocities both obey the freeze flags.
  velocity = keepFree(velocity, freezePosition);
  if (!record_) {
    velocity_ = velocity;
    return;
  }
  record_->rigid()->setLinearVelocity(toBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
  return record_ ? toGlm(record_->rigid()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 radiansPerSecond) {
  radiansPerSecond = keepFree(radiansPerSecond, freezeRotation);
  if (!record_) {
    angularVelocity_ = radiansPerSecond;
    return;
  }
  record_->rigid()->setAngularVelocity(toBt(radiansPerSecond));
}

void Rigidbody::addForce(glm::vec3 force) {
  if (!record_) {
    force_ += force;
    return;
  }
  record_->rigid()->applyCentralForce(toBt(force));
}

void Rigidbody::addImpulse(glm::vec3 impulse) {
  if (!record_) {
    // An impulse changes velocity by impulse / mass, so 6 on a mass of 2 adds 3. It uses the mass
    // at the time of the call, and a mass of zero or less drops the impulse rather than dividing
    // by it.
    if (mass > 0.0f) velocity_ += keepFree(impulse / mass, freezePosition);
    return;
  }
  record_->rigid()->applyCentralImpulse(toBt(impulse));
}

}  // namespace engine
