/*
 * Counts the moments the game's outcome flags turn from false to true, by comparing them with
 * their values at the previous look.
 */
#include "harness/autoplay/run_tally.h"

#include <memory>

#include "helix/game_manager3.h"
#include "platform/core/runtime.h"

// Flags left set by an earlier runtime are not this one's outcomes.
RunTally::RunTally() : wasCompleted_(GameManager3::levelCompleted), wasLost_(GameManager3::gameOver) {}

RunTally& RunTally::of(engine::Runtime& runtime) {
  if (auto* tally = runtime.services().find<RunTally>()) return *tally;
  auto& tally = runtime.services().own(std::make_unique<RunTally>());
  runtime.addSystem(&tally);
  return tally;
}

// A flag that stays set over many looks counts once; it must be seen false before it counts again.
void RunTally::observe() {
  if (GameManager3::levelCompleted && !wasCompleted_) ++levelsCompleted_;
  if (GameManager3::gameOver && !wasLost_) ++runsLost_;
  wasCompleted_ = GameManager3::levelCompleted;
  wasLost_ = GameManager3::gameOver;
}
