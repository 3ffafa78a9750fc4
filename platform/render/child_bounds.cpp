/*
 * Keeps a flat copy of the direct children's positions and largest absolute scales, rebuilding it
 * only when the holder's children version differs from the one the copy was made at.
 */
#include "platform/render/child_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace engine {

const std::vector<ChildBounds::Place>& ChildBounds::places() const {
  const Object& holder = object();
  // The flag forces the first read even when the version is still 0.
  if (placesRead_ && placesVersion_ == holder.childrenVersion()) return places_;
  places_.clear();
  for (const Object* child : holder.children()) {
    const glm::vec3 s = child->localScale();
    places_.push_back({child, child->localPosition(), std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)})});
  }
  placesVersion_ = holder.childrenVersion();
  placesRead_ = true;
  return places_;
}

}  // namespace engine
