#pragma once

#include "platform/core/component.h"

// Scrolls the floor left at one unit a second in every state, jumping back to its parent's
// origin once it is past -3.9 (the floor's pattern repeats over that distance).
class FloorMoveScript : public engine::Component {
 public:
  void update() override;
};
