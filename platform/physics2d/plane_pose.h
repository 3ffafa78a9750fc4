#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"

namespace engine {

// Where an object stands in the plane of x and y: its world position there and its turn about
// the z axis (radians, counter-clockwise as the camera sees it).
struct PlanePose {
  glm::vec2 position{0.0f};
  float angle = 0.0f;
};

inline glm::vec2 rotated(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

inline PlanePose planePoseOf(const Object& object) {
  const glm::vec3 p = object.position();
  const glm::vec3 x = object.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return {{p.x, p.y}, std::atan2(x.y, x.x)};
}

// `part` seen from `body`.
inline PlanePose relativePose(const PlanePose& body, const PlanePose& part) {
  return {rotated(part.position - body.position, -body.angle), part.angle - body.angle};
}

}  // namespace engine
