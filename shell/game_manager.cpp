/*
 * Publishes the menu through a static reference in awake() and closes a run in EndGame(), which
 * moves the score from GameManager3 to the labels and the preference store.
 */
#include "shell/game_manager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

engine::Ref<GameManager> GameManager::instace;

namespace {

void setShown(const engine::ObjectRef& panel, bool shown) {
  if (auto* o = panel.get()) o->setActive(shown);
}

// Whole numbers as the screen shows them: no decimals, rounded.
std::string noDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

// Float to stored integer, truncating toward zero; values beyond the integer range saturate
// instead of overflowing.
std::int32_t truncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // As a float this limit is 2147483648, so the test catches the first value that does not fit;
  // the next float below, 2147483520, still converts.
  if (value >= 2147483647.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

GameManager::GameManager() = default;

void GameManager::awake() { instace = this; }

void GameManager::EndGame() {
  setShown(gameoverPannel, true);
  // The time scale stays at zero after this method returns, so leaving the screen has to restore
  // it.
  engine::time().setTimeScale(0.0f);
  // Without a GameManager3 the field keeps its previous value, 0 at first, and that is shown and
  // stored.
  if (auto* run = GameManager3::instance.get()) GameOverSocre = static_cast<float>(run->score);
  if (auto* label = GameOverScoreText.get()) label->setText(noDecimals(GameOverSocre));
  auto& store = engine::prefs();
  store.setInt(pref_keys::kScore.name, truncateToInt(GameOverSocre));
  GameOverBestScore = static_cast<float>(store.getInt(pref_keys::kBestScore.name, pref_keys::kBestScore.defaultValue));
  // Strictly greater, so a tie writes nothing: with 50 stored, a run of 62 stores 62 and a run of
  // 50 leaves it.
  if (GameOverSocre > GameOverBestScore) {
    GameOverBestScore = GameOverSocre;
    store.setInt(pref_keys::kBestScore.name, truncateToInt(GameOverBestScore));
  }
  if (auto* label = GameOverBestScoreText.get()) label->setText(noDecimals(GameOverBestScore));
}
