#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Keeps the camera at the offset from its target that it had on its first frame, by exponential
// smoothing: a fixed share of the remaining way in every frame (also while the game is frozen).
class CameraFollow : public engine::Component {
 public:
  engine::ObjectRef target;
  // Share of the remaining distance covered per frame, used within 0 to 1.
  float smoothSpeed = 0.03f;

  void start() override;
  void lateUpdate() override;

 private:
  glm::vec3 offset{0.0f};
};
