/*
 * Shifts the floor along its own left axis, first wrapping its local x from, say, -3.91 to 0 with
 * y and z kept.
 */
#include "modes/flappy/floor_move_script.h"

#include "platform/core/runtime.h"

namespace {

constexpr float kResetBelow = -3.9f;

}  // namespace

void FloorMoveScript::update() {
  engine::Object& floor = object();
  const glm::vec3 local = floor.localPosition();
  if (local.x < kResetBelow) floor.setLocalPosition({0.0f, local.y, local.z});
  floor.setPosition(floor.position() + floor.rotation() * glm::vec3(-engine::time().deltaTime(), 0.0f, 0.0f));
}
