#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Keeps the camera level and half a unit ahead of the bird; only its x follows.
class CameraFollows : public engine::Component {
 public:
  engine::ObjectRef Player;

  void start() override;
  void update() override;

 private:
  float cameraZ = 0.0f;
};
