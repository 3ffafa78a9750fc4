#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace testing_support {

// A PNG read back into memory, RGBA, 8 bits a channel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Canvas coordinates: origin bottom left, 0 to 1 per channel.
  glm::vec3 at(glm::vec2 canvas) const;
};

// The picture in the PNG at `path`; an empty one when it cannot be read.
Picture readPicture(const std::string& path);

// Perceived lightness, 0 to 1 (Rec. 601 weights).
float lightness(glm::vec3 c);

}  // namespace testing_support
