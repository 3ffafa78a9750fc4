/*
 * Reports the ball-throw game from its live GameController instance, and returns null before
 * touching the tally when there is none.
 */
#include "harness/report/throw_report.h"

#include "game/pref_keys.h"
#include "harness/autoplay/throw_tally.h"
#include "modes/throw/game_controller.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

nlohmann::json throwReport(engine::Runtime& runtime) {
  const GameController* game = GameController::instance.get();
  if (!game) return nullptr;
  ThrowTally& tally = ThrowTally::of(runtime);
  // Has to come before baskets() is read below, so that the count is up to date.
  tally.observe();
  return {
      {"score", game->score},
      {"best", engine::prefs().getInt(pref_keys::kThrowBestScore.name, pref_keys::kThrowBestScore.defaultValue)},
      {"timer", game->Timer},
      {"baskets", tally.baskets()},
  };
}
