#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/picture.h"

// Shows one of the backgrounds, picked at random when the scene starts.
class RandomBackgroundScript : public engine::Component {
 public:
  std::vector<engine::PicturePtr> Backgrounds;

  void start() override;
};
