#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"

// Builds the level's tower on its first frame: the first ring on top, random middle rings, the
// last ring at the bottom, stacked down the builder's up direction and attached to its object,
// so that turning the object turns the tower.
class HelixManager : public engine::Component {
 public:
  // Entry 0 is the first ring, the last entry the last ring, those between the middle rings.
  std::vector<engine::Template> helixRings;
  // Height along the builder's up direction where the next ring goes.
  float ySpawn = 0.0f;
  float ringDistance = 5.0f;
  // Rings built before the last ring.
  std::int32_t numberOfRings = 0;

  void start() override;
  // Builds one ring from template `ringIndex` at ySpawn; an index outside the list builds nothing.
  void SpawnRing(std::int32_t ringIndex);
};
