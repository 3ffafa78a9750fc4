/*
 * Picks a template at start and copies it during runs, each Spawn() call booking the next through
 * invoke().
 */
#include "modes/flappy/spawner_script.h"

#include "modes/flappy/game_state_manager.h"
#include "platform/core/runtime.h"

namespace {

// How far above the spawner a pair's middle may come.
constexpr float kLowestRise = -0.5f;
constexpr float kHighestRise = 1.0f;

}  // namespace

SpawnerScript::SpawnerScript() {
  bindOperation("Spawn", [this] { Spawn(); });
}

void SpawnerScript::start() {
  const auto count = static_cast<std::int32_t>(SpawnObjects.size());
  const std::int32_t pick = engine::random().range(0, count);
  // The check keeps an empty list from being indexed; SpawnObject then stays unset and Spawn()
  // copies nothing.
  if (pick < count) SpawnObject = SpawnObjects[static_cast<std::size_t>(pick)];
  Spawn();
}

void SpawnerScript::Spawn() {
  if (GameStateManager::GameState == GameState::Playing && SpawnObject) {
    const float rise = engine::random().range(kLowestRise, kHighestRise);
    engine::runtime().instantiate(SpawnObject, object().position() + glm::vec3(0.0f, rise, 0.0f),
                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // Booked outside the test above, so the chain survives the intro, when nothing is copied.
  invoke("Spawn", engine::random().range(timeMin, timeMax));
}
