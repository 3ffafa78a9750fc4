/*
 * Ties a 2D collider's life to its world: waking joins it, destruction leaves it, and describe()
 * turns the size fields into a plain shape or refuses with a warning.
 */
#include "platform/physics2d/collider2d.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics2d/physics_world2d.h"

namespace engine {

Collider2D::~Collider2D() {
  if (world_) world_->leave(*this);
}

void Collider2D::awake() { PhysicsWorld2D::of(object().runtime()).join(*this); }

bool BoxCollider2D::describe(Shape2D& out) const {
  // Negating the "greater than" test also refuses NaN, which fails every comparison; "size.x <= 0"
  // would let it through.
  if (!(size.x > 0.0f && size.y > 0.0f)) {
    log::warning("physics2d: box collider on '" + object().name() + "' has no positive size; left out");
    return false;
  }
  out.kind = Shape2D::Kind::Box;
  out.size = size;
  return true;
}

bool CircleCollider2D::describe(Shape2D& out) const {
  if (!(radius > 0.0f)) {
    log::warning("physics2d: circle collider on '" + object().name() + "' has no positive radius; left out");
    return false;
  }
  out.kind = Shape2D::Kind::Circle;
  out.radius = radius;
  return true;
}

}  // namespace engine
