#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/runtime.h"

namespace engine {

Camera* Camera::main() { return runtime().findFirst<Camera>(); }

// Left-handed view and projection: the camera looks along +Z of its own space, so the picture is
// not mirrored against the game's left-handed positions and turns.
glm::mat4 Camera::view() const {
  const Object& o = object();
  const glm::vec3 eye = o.position() + o.right() * shake.x + o.up() * shake.y + o.forward() * shake.z;
  return glm::lookAtLH(eye, eye + o.forward(), o.up());
}

glm::mat4 Camera::projection() const {
  const glm::vec2 size = canvasSize();
  const float aspect = size.x / size.y;
  if (orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::screenToWorld(glm::vec3 screen) const {
  const glm::vec2 size = canvasSize();
  // Unproject the point on the near plane and walk along the ray to the asked distance.
  const glm::vec4 viewport(0.0f, 0.0f, size.x, size.y);
  const glm::vec3 nearPoint = glm::unProjectNO(glm::vec3(screen.x, screen.y, 0.0f), view(), projection(), viewport);
  // Parallel rays all run along the view axis; the near point is nearPlane in front.
  if (orthographic) return nearPoint + object().forward() * (screen.z - nearPlane);
  const glm::vec3 origin = object().position();
  const glm::vec3 direction = glm::normalize(nearPoint - origin);
  // Distance is measured along the view axis, as cameras usually report it.
  const float along = glm::dot(direction, object().forward());
  return origin + direction * (along > 1e-6f ? screen.z / along : screen.z);
}

glm::vec3 Camera::worldToScreen(glm::vec3 world) const {
  const glm::vec2 size = canvasSize();
  glm::vec3 p = glm::projectNO(world, view(), projection(), glm::vec4(0.0f, 0.0f, size.x, size.y));
  p.z = glm::dot(world - object().position(), object().forward());
  return p;
}

}  // namespace engine
