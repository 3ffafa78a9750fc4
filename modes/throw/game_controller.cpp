/*
 * Runs the round's clock, its pauses and its end. While Timer is not below zero, each update takes
 * the frame's time off it; after that every update goes to GameOver, which settles the best score,
 * freezes time and shows the panel. Pausing and restarting use the same time scale, so each stop
 * has a counterpart that sets it back to 1.
 */
#include "modes/throw/game_controller.h"

#include <cmath>
#include <string>

#include "game/pref_keys.h"
#include "game/scene_names.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

engine::Ref<GameController> GameController::instance;

namespace {

void setText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.get()) l->setText(std::move(text));
}

void setShown(const engine::ObjectRef& panel, bool shown) {
  if (engine::Object* o = panel.get()) o->setActive(shown);
}

}  // namespace

std::string wholeSeconds(float seconds) {
  const long rounded = std::lround(seconds);
  return std::to_string(rounded == 0 ? 0L : rounded);
}

void GameController::start() {
  engine::time().setTimeScale(1.0f);
  instance = this;
}

void GameController::update() {
  // The frame that takes Timer below zero still returns here, so GameOver first runs on the
  // following update.
  if (Timer >= 0.0f) {
    Timer -= engine::time().deltaTime();
    setText(TimerText, wholeSeconds(Timer));
    return;
  }
  GameOver();
}

void GameController::GameOver() {
  setText(socreText2, std::to_string(score));
  auto& store = engine::prefs();
  BestScore = store.getInt(pref_keys::kThrowBestScore.name, BestScore);
  if (score > BestScore) BestScore = score;
  // storedBest_ starts empty and so differs from any number: the first pass always saves, even
  // when the best score did not change.
  if (storedBest_ != BestScore) {
    store.setInt(pref_keys::kThrowBestScore.name, BestScore);
    store.save();
    storedBest_ = BestScore;
  }
  setText(BestScoreText, std::to_string(BestScore));
  engine::time().setTimeScale(0.0f);
  setShown(GameOverPannel, true);
}

void GameController::GameOverReStart() {
  engine::time().setTimeScale(1.0f);
  engine::runtime().loadScene(scene_names::kThrowScene);
}

void GameController::PauseButton() {
  engine::time().setTimeScale(0.0f);
  setShown(PausePannel, true);
}

void GameController::PauseContinue() {
  engine::time().setTimeScale(1.0f);
  setShown(PausePannel, false);
}
