#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A procedurally generated picture: RGBA, 8 bits per channel, straight alpha, top row first. Immutable once
// shared; a backend uploads it once.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  void set(int x, int y, glm::vec4 color);
};

using PicturePtr = std::shared_ptr<const Picture>;

// White pictures meant to be tinted by the renderer's colour.
// A disc filling the picture with an edge that fades over `softness` (0..1 of the radius).
PicturePtr makeDiscPicture(int size, float softness);
// A round blob with a few droplets around it, as a ball leaves on a surface.
PicturePtr makeSplatPicture(int size, std::uint32_t seed);

}  // namespace engine
