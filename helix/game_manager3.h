#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// One level of the tower game: the level number, the rings passed, the score and the two
// outcomes, lost and completed. The flags and the level number are shared across scene loads.
class GameManager3 : public engine::Component {
 public:
  static engine::Ref<GameManager3> instance;
  static bool gameOver;
  static bool levelCompleted;
  static std::int32_t currentLevelIndex;

  engine::ObjectRef levelCompletedPanel;
  engine::Ref<engine::Slider> gameProgressSlider;
  engine::Ref<engine::Label> currentLevelText;
  engine::Ref<engine::Label> nextLevelText;
  engine::Ref<engine::Label> scoreText;
  std::int32_t numberOfPassedRings = 0;
  std::int32_t score = 0;

  void awake() override;
  void start() override;
  void update() override;
};
