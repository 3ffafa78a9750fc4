/*
 * Rigs a freshly loaded game scene for a repeatable timing run and measures it. prepareBounceTurn
 * must run before the scene's first frame, because it edits the ring list from which that frame
 * builds the tower. runBounceTurn calls it itself and starts the clock only afterwards.
 */
#include "harness/scenario/bounce_turn.h"

#include <chrono>

#include "harness/scenario/steady_turn.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/rotator.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "scenes/helix_rings.h"

namespace scenario {

bool prepareBounceTurn(engine::Runtime& runtime, float frameTime) {
  auto* builder = runtime.findFirst<HelixManager>();
  if (!builder || builder->helixRings.empty()) {
    engine::log::error("scenario bounce-turn: the loaded scene has no tower to build");
    return false;
  }
  builder->helixRings.front() = helix_rings::wholeRing(helix_rings::colorsForLevel(GameManager3::currentLevelIndex));
  // The player's Rotator sits on the same object that SteadyTurn turns, so leaving it on would let
  // input add to the steady rate.
  if (auto* rotator = builder->object().getComponent<Rotator>()) rotator->setEnabled(false);
  builder->object().addComponent<SteadyTurn>().degreesPerSecond = 45.0f;
  // The first frame builds the tower; its colliders join the simulation at the next step.
  runtime.runFrame(frameTime);
  runtime.runFrame(frameTime);
  return true;
}

Timing runBounceTurn(engine::Runtime& runtime, std::int64_t frames, float frameTime) {
  // A failed set-up gives 0 frames and 0 seconds, so check before dividing one by the other.
  if (!prepareBounceTurn(runtime, frameTime)) return {};
  const auto start = std::chrono::steady_clock::now();
  for (std::int64_t i = 0; i < frames; ++i) runtime.runFrame(frameTime);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  return {frames, wall.count()};
}

}  // namespace scenario
