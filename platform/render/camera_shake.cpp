#include "platform/render/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"

namespace engine {

void CameraShake::shake() { left_ = duration; }

void CameraShake::lateUpdate() {
  Camera* camera = object().getComponent<Camera>();
  if (!camera || left_ <= 0.0f) return;
  left_ = std::max(left_ - time().unscaledDeltaTime(), 0.0f);
  const float strength = duration > 0.0f ? amplitude * left_ / duration : 0.0f;
  // Two wobbles out of step, so the jolt goes every way rather than along one line.
  const float turn = 6.2831853f * frequency * (duration - left_);
  camera->shake = glm::vec3(std::sin(turn), 0.8f * std::cos(turn * 1.37f), 0.0f) * strength;
}

}  // namespace engine
