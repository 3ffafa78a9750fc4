#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

// The scene's sun: a directional light shining along its object's forward direction, plus the
// ambient light that fills the shadowed sides (sky colour from above, ground colour from below).
// The first active one lights the scene; without one the renderer uses these defaults from the
// upper left, in front of the tower.
class Light : public Component {
 public:
  glm::vec3 color{1.0f, 0.97f, 0.92f};
  float intensity = 0.85f;
  glm::vec3 ambientSky{0.52f, 0.55f, 0.62f};
  glm::vec3 ambientGround{0.30f, 0.28f, 0.32f};

  static glm::vec3 defaultDirection() { return glm::normalize(glm::vec3(0.45f, -0.8f, 0.4f)); }
};

}  // namespace engine
