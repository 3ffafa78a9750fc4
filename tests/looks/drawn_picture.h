#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace looks {

// The last frame the game executable drew, read back from its screenshot.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Canvas coordinates: origin bottom left, 0 to 1 per channel.
  glm::vec3 at(glm::vec2 canvas) const;
};

// Runs the game with --screenshot and `options` in a fresh data folder; `script` (input-script
// lines) is played when not empty. An empty picture when the run failed.
Picture shoot(const std::string& options, const std::string& script = "");

float lightness(glm::vec3 c);

}  // namespace looks
