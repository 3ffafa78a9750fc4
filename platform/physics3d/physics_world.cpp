#include "platform/physics3d/physics_world.h"

#include "platform/core/runtime.h"
#include "platform/physics3d/world_detail.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime) : world_(std::make_unique<physics_detail::World>(runtime)) {}

// The runtime is being torn down when its services go, so the world does not unregister itself.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Runtime& runtime) {
  if (auto* world = runtime.services().find<PhysicsWorld>()) return *world;
  auto& world = runtime.services().own(std::make_unique<PhysicsWorld>(runtime));
  runtime.addSystem(&world);
  return world;
}

glm::vec3 PhysicsWorld::gravity() const { return world_->gravity; }

void PhysicsWorld::setGravity(glm::vec3 gravity) { world_->setGravity(gravity); }

int PhysicsWorld::simulatedObjectCount() const { return world_->simulatedObjects(); }

void PhysicsWorld::physicsStep(float dt) { world_->step(dt); }

void PhysicsWorld::deliverNotices() { world_->deliver(); }

}  // namespace engine
