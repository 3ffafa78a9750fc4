/*
 * Turns a ball's entry into the trigger into a point and a full clock on the game held by
 * GameController::instance, and shows an effect that start had hidden.
 */
#include "modes/throw/score_area.h"

#include <string>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

void ScoreArea::start() {
  if (engine::Object* effect = effectObject.get()) effect->setActive(false);
}

void ScoreArea::onTriggerEnter(engine::Object& other) {
  if (!other.getComponent<BallCtrl>()) return;
  engine::log::info("Score!");
  if (engine::Object* effect = effectObject.get()) effect->setActive(true);
  GameController* game = GameController::instance.get();
  // Without a game the effect still shows, but nothing is counted.
  if (!game) return;
  game->score += 1;
  if (engine::Label* text = game->scoreText.get()) text->setText(std::to_string(game->score));
  game->Timer = GameController::kRoundSeconds;
}
