#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/picture.h"

// Looks only: beats the bird's wing by cycling its sprite through the wing pictures while the
// bird lives, faster for a moment after each boost; a dead bird's wing stays still.
class WingFlap : public engine::Component {
 public:
  // Wing up, level, down, in the order they play.
  std::vector<engine::PicturePtr> frames;
  float beatsPerSecond = 3.0f;

  void update() override;

 private:
  float phase_ = 0.0f;
  float lastUpSpeed_ = 0.0f;
  float hurry_ = 0.0f;
};
