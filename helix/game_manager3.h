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

  // Takes the level number from the store, before any first frame of the scene.
  void awake() override;
  // Starts the run: nothing passed, no outcome, time running.
  void start() override;
  // Shows the numbers, hands a lost run to the end-of-game screen and, on a completed level,
  // moves on to the next one when "Fire1" goes down.
  void update() override;
};
