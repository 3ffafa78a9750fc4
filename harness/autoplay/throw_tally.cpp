/*
 * Adds each rise of the game's score to a total that lasts across visits of the scene, comparing
 * the score with the one seen at the last look.
 */
#include "harness/autoplay/throw_tally.h"

#include <memory>

#include "modes/throw/game_controller.h"
#include "platform/core/runtime.h"

ThrowTally& ThrowTally::of(engine::Runtime& runtime) {
  if (auto* tally = runtime.services().find<ThrowTally>()) return *tally;
  auto& tally = runtime.services().own(std::make_unique<ThrowTally>());
  runtime.addSystem(&tally);
  return tally;
}

void ThrowTally::observe() {
  const GameController* game = GameController::instance.get();
  if (!game) return;
  // Each visit of the scene starts its score from nothing.
  if (game->object().handle() != game_) {
    game_ = game->object().handle();
    seen_ = 0;
  }
  // Scores of 3 then 5 add 2; a drop adds nothing.
  if (game->score > seen_) baskets_ += game->score - seen_;
  seen_ = game->score;
}
