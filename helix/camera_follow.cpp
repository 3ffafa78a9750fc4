/*
 * Records the gap to the target once at start, then blends the camera toward target plus gap after
 * the frame's updates.
 */
#include "helix/camera_follow.h"

#include <algorithm>

#include "platform/core/object.h"

void CameraFollow::start() {
  if (const engine::Object* followed = target.get()) offset = object().position() - followed->position();
}

void CameraFollow::lateUpdate() {
  const engine::Object* followed = target.get();
  if (!followed) return;
  const glm::vec3 goal = followed->position() + offset;
  const glm::vec3 current = object().position();
  // At 0.03, a remaining 10 units shrink to 9.7.
  object().setPosition(glm::mix(current, goal, std::clamp(smoothSpeed, 0.0f, 1.0f)));
}
