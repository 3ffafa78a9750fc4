#include "helix/helix_manager.h"

#include "helix/game_manager3.h"
#include "helix/level_numbers.h"
#include "helix/ring_watch.h"
#include "platform/core/runtime.h"

void HelixManager::start() {
  // The rings' tests are made by the tower's watch, made before them so that it takes the turn of
  // the frame that theirs would take.
  if (!object().getComponent<RingWatch>()) object().addComponent<RingWatch>();
  numberOfRings = level_numbers::ringsBeforeLast(GameManager3::currentLevelIndex);
  const auto templates = static_cast<std::int32_t>(helixRings.size());
  for (std::int32_t i = 0; i < numberOfRings; ++i) {
    SpawnRing(i == 0 ? 0 : engine::random().range(1, templates - 1));
  }
  SpawnRing(templates - 1);
}

void HelixManager::SpawnRing(std::int32_t ringIndex) {
  if (ringIndex < 0 || ringIndex >= static_cast<std::int32_t>(helixRings.size())) return;
  // Along the builder's up direction from the world origin, in the world's orientation.
  const glm::vec3 position = object().up() * ySpawn;
  engine::runtime().instantiate(helixRings[static_cast<std::size_t>(ringIndex)], position,
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &object());
  ySpawn -= ringDistance;
}
