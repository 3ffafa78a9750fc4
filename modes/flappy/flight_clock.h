#pragma once

#include "platform/core/component.h"

// The flight runs in game time from its first frame, whatever time scale the scene before it left:
// the main menu keeps the 0 of a paused or lost tower run, and under it the bird would hang. It is
// set as the scene is made, so the first frame already begins at full speed.
class FlightClock : public engine::Component {
 public:
  void awake() override;
};
