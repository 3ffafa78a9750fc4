#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/system.h"

namespace engine {

class Runtime;

namespace physics_detail {
struct World;
}

// The 3D physics of one runtime, on Bullet in single precision. It steps with the runtime's
// fixed step; contacts that began and trigger entries are collected during the step and handed
// to the components after it, each side naming the other object.
//
// How objects map onto the simulation:
// - A Rigidbody makes one simulated body; every non-trigger collider on its object or below it
//   becomes part of that body's shape (one compound shape), so a whole tower of ring segments
//   under one kinematic body is a single entry in the broadphase however many segments it has.
// - A collider with no body above it is static; it still follows its object when it is moved.
// - A trigger collider is always a simulated object of its own that only reports entries.
// Colliders and bodies join the simulation at the first physics step after they are made, with
// the pose their objects have then.
class PhysicsWorld final : public System {
 public:
  FramePlace place() const override { return frame::kPhysics3D; }
  std::string_view name() const override { return "PhysicsWorld"; }
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of a runtime, made, owned by its services and registered on first use.
  static PhysicsWorld& of(Runtime& runtime);

  glm::vec3 gravity() const;
  void setGravity(glm::vec3 gravity);

  // Simulated objects now in the Bullet world: one per active body, one per collider of its own.
  int simulatedObjectCount() const;

  void physicsStep(float dt) override;
  void deliverNotices() override;

  physics_detail::World& detail() { return *world_; }

 private:
  std::unique_ptr<physics_detail::World> world_;
};

}  // namespace engine
