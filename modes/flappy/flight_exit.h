#pragma once

#include "platform/core/component.h"

// The death panel's way back to the main menu. The flight's state is class-wide, so it is set
// back to the intro on the way out, as a restart does: the next visit starts a fresh run.
class FlightExit : public engine::Component {
 public:
  void BackButton();
};
