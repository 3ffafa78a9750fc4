#include "helix/world_height.h"

#include <cstddef>

#include <glm/gtc/quaternion.hpp>

namespace {

// Row y of the rotation matrix of q: what a local offset adds to the height.
glm::vec3 heightRow(const glm::quat& q) {
  return {2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z), 2.0f * (q.y * q.z - q.w * q.x)};
}

}  // namespace

float worldHeight(const engine::Object& object) {
  glm::vec3 p = object.localPosition();
  for (const engine::Object* o = object.parent(); o; o = o->parent()) {
    const glm::quat q = o->localRotation();
    p *= o->localScale();
    if (!o->parent()) {
      const glm::vec3 row = heightRow(q);
      return row.x * p.x + row.y * p.y + row.z * p.z + o->localPosition().y;
    }
    p = q * p + o->localPosition();
  }
  return p.y;
}

bool HeightFrame::changed(const engine::Object& object) {
  bool differs = !read_;
  read_ = true;
  std::size_t depth = 0;
  for (const engine::Object* o = &object; o; o = o->parent(), ++depth) {
    const glm::quat q = o->localRotation();
    // The outermost link as worldHeight uses it: its height row in place of its turn, and its
    // height alone of its position.
    const Link link = o->parent() ? Link{o->localPosition(), {q.x, q.y, q.z, q.w}, o->localScale()}
                                  : Link{{0.0f, o->localPosition().y, 0.0f}, {heightRow(q), 0.0f}, o->localScale()};
    if (depth == links_.size()) {
      links_.push_back(link);
      differs = true;
    } else if (!(links_[depth] == link)) {
      links_[depth] = link;
      differs = true;
    }
  }
  if (depth != links_.size()) {
    links_.resize(depth);
    differs = true;
  }
  return differs;
}
