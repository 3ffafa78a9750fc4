#pragma once

#include "platform/core/component.h"

namespace engine {

// Shakes the picture of the camera on the same object for a moment: the view jolts about and
// settles. It runs on real time, so a frozen game shakes too, and it moves only the view (the
// camera's shake), never the object.
class CameraShake : public Component {
 public:
  // World units at the start, fading to nothing over the duration (seconds).
  float amplitude = 0.2f;
  float duration = 0.4f;
  // Jolts per second.
  float frequency = 24.0f;

  // Starts the shake over from full strength.
  void shake();
  bool shaking() const { return left_ > 0.0f; }
  void lateUpdate() override;

 private:
  float left_ = 0.0f;
};

}  // namespace engine
