/*
 * Finds or makes the 2D world of a runtime. Both entry points look among the services first, so
 * whichever runs first decides the kind of world and later calls get that one.
 */
#include "platform/physics2d/physics_world2d.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/box2d_world.h"
#include "platform/physics2d/null_world2d.h"

namespace engine {
namespace {

PhysicsWorld2D& registerWorld(Runtime& runtime, std::unique_ptr<PhysicsWorld2D> world) {
  // Ownership moves first, because addSystem takes a plain pointer to the object the services now
  // hold.
  PhysicsWorld2D& owned = runtime.services().own(std::move(world));
  runtime.addSystem(&owned);
  return owned;
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::of(Runtime& runtime) {
  if (auto* world = runtime.services().find<PhysicsWorld2D>()) return *world;
  return registerWorld(runtime, makeBox2DWorld(runtime));
}

PhysicsWorld2D& PhysicsWorld2D::installNull(Runtime& runtime) {
  if (auto* world = runtime.services().find<PhysicsWorld2D>()) {
    log::warning("physics2d: the null world comes too late; the runtime keeps the world it has");
    return *world;
  }
  return registerWorld(runtime, makeNullWorld2D());
}

}  // namespace engine
