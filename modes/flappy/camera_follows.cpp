/*
 * Places the object ahead of Player on each frame, at height 0 and the depth read in start().
 */
#include "modes/flappy/camera_follows.h"

#include "platform/core/object.h"

namespace {

constexpr float kAhead = 0.5f;

}  // namespace

void CameraFollows::start() { cameraZ = object().position().z; }

void CameraFollows::update() {
  if (const engine::Object* player = Player.get()) object().setPosition({player->position().x + kAhead, 0.0f, cameraZ});
}
