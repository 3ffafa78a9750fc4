/*
 * Carries one level from its stored number to its outcome. awake reads the number, start clears
 * the shared flags, and update refreshes the display before acting on gameOver and levelCompleted,
 * which the ball sets on contact. A completed level stores the next number and reloads the scene,
 * whose awake then picks it up.
 */
#include "helix/game_manager3.h"

#include <string>

#include "game/pref_keys.h"
#include "game/scene_names.h"
#include "helix/helix_manager.h"
#include "helix/level_numbers.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/game_manager.h"

engine::Ref<GameManager3> GameManager3::instance;
bool GameManager3::gameOver = false;
bool GameManager3::levelCompleted = false;
std::int32_t GameManager3::currentLevelIndex = pref_keys::kCurrentLevelIndex.defaultValue;

void GameManager3::awake() {
  instance = this;
  currentLevelIndex =
      engine::prefs().getInt(pref_keys::kCurrentLevelIndex.name, pref_keys::kCurrentLevelIndex.defaultValue);
}

void GameManager3::start() {
  score = 0;
  // A lost run sets the time scale to 0, so a new run has to set time going again.
  engine::time().setTimeScale(1.0f);
  numberOfPassedRings = 0;
  // Static flags survive a scene load; without this reset the reloaded level would begin already
  // decided.
  levelCompleted = false;
  gameOver = false;
}

void GameManager3::update() {
  if (auto* label = currentLevelText.get()) label->setText(std::to_string(currentLevelIndex));
  if (auto* label = nextLevelText.get())
    label->setText(std::to_string(level_numbers::shownNextLevel(currentLevelIndex)));
  const auto* builder = engine::runtime().findFirst<HelixManager>();
  // Without a builder the count is 0, for which progressPercent gives 0 instead of dividing.
  const std::int32_t rings = builder ? builder->numberOfRings : 0;
  if (auto* slider = gameProgressSlider.get())
    slider->setValue(static_cast<float>(level_numbers::progressPercent(numberOfPassedRings, rings)));
  if (auto* label = scoreText.get()) label->setText(std::to_string(score));

  if (gameOver) {
    engine::time().setTimeScale(0.0f);
    if (auto* menu = GameManager::instace.get()) menu->EndGame();
  }
  if (levelCompleted) {
    if (auto* panel = levelCompletedPanel.get()) panel->setActive(true);
    if (engine::input().buttonDown("Fire1")) {
      score = 0;
      engine::prefs().setInt(pref_keys::kCurrentLevelIndex.name, level_numbers::storedNextLevel(currentLevelIndex));
      engine::runtime().loadScene(scene_names::kGameScene);
    }
  }
}
