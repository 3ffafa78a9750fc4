#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"

// Sends pipe pairs at random heights while the run is on: one template, picked on the first
// frame, copied at the spawner's place raised by -0.5 to 1, every 0.7 to 2 seconds of game time.
// The chain of spawns runs for the spawner's whole life; outside a run it only waits.
class SpawnerScript : public engine::Component {
 public:
  SpawnerScript();

  std::vector<engine::Template> SpawnObjects;
  float timeMin = 0.7f;
  float timeMax = 2.0f;

  void start() override;

 private:
  void Spawn();

  engine::Template SpawnObject;
};
