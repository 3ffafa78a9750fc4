/*
 * Queues a 3D collider with its world on waking, releases it on destruction, and builds the Bullet
 * shape of each kind from its fields. A null shape means there is nothing to simulate.
 */
#include "platform/physics3d/collider.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/world_detail.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->release(*this);
}

void Collider::awake() { PhysicsWorld::of(object().runtime()).detail().enqueue(*this); }

std::shared_ptr<btCollisionShape> SphereCollider::makeShape(physics_detail::World& /*world*/) const {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(radius > 0.0f)) {
    log::warning("physics: sphere collider on '" + object().name() + "' has no positive radius; left out");
    return nullptr;
  }
  return std::make_shared<btSphereShape>(radius);
}

std::shared_ptr<btCollisionShape> BoxCollider::makeShape(physics_detail::World& /*world*/) const {
  if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
    log::warning("physics: box collider on '" + object().name() + "' has no positive size; left out");
    return nullptr;
  }
  // btBoxShape takes half extents, measured from the centre: a size of 2 x 4 x 6 goes in as 1 x 2
  // x 3.
  return std::make_shared<btBoxShape>(physics_detail::toBt(size * 0.5f));
}

std::shared_ptr<btCollisionShape> MeshCollider::makeShape(physics_detail::World& world) const {
  return world.hullOf(mesh);
}

}  // namespace engine
