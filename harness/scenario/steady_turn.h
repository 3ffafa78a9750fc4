#pragma once

#include "platform/core/component.h"

namespace scenario {

// Turns its object about its own up axis at a constant rate of scaled time.
class SteadyTurn : public engine::Component {
 public:
  float degreesPerSecond = 45.0f;
  void update() override;
};

}  // namespace scenario
