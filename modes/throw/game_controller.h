#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// The ball-throw game: baskets scored, the countdown that every basket sets back to 60 seconds,
// the game over with this mode's best score, and pausing.
class GameController : public engine::Component {
 public:
  static engine::Ref<GameController> instance;

  static constexpr float kRoundSeconds = 60.0f;

  std::int32_t score = 0;
  engine::Ref<engine::Label> scoreText;
  engine::Ref<engine::Label> socreText2;
  std::int32_t BestScore = 0;
  engine::Ref<engine::Label> BestScoreText;
  float Timer = kRoundSeconds;
  engine::Ref<engine::Label> TimerText;
  engine::ObjectRef GameOverPannel;
  engine::ObjectRef PausePannel;

  // Time runs; the hoop finds the game through `instance` from now on.
  void start() override;
  // Counts down while time is left; once it has run out, runs GameOver on every frame.
  void update() override;

  // Shows the score and the best score on the game-over panel and stops time. The best score
  // goes to the store only when it differs from what this game over already stored: the game
  // over repeats on every frame and would otherwise write and save the same value on each one.
  void GameOver();
  void GameOverReStart();
  void PauseButton();
  void PauseContinue();

 private:
  std::optional<std::int32_t> storedBest_;
};

// `seconds` with no decimal places, rounded half away from zero; never "-0".
std::string wholeSeconds(float seconds);
