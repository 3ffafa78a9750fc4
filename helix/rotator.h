#pragma once

#include "platform/core/component.h"

// Turns the tower about its own up axis while the pointer is held: a drag to the right (a
// positive "Mouse X") turns it by a negative angle.
class Rotator : public engine::Component {
 public:
  // Degrees per unit of "Mouse X" per second of frame time.
  float rotationSpeed = 150.0f;

  // Locks the pointer, as the drag needs.
  void start() override;
  void update() override;
};
