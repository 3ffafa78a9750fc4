#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/picture.h"

namespace engine {

enum class UiQuadKind : std::uint8_t {
  Shape,    // rounded rectangle: radius, softness
  Glyph,    // coverage from the glyph atlas: uv
  Picture,  // a picture tinted by the colour: uv, picture
};

// One rectangle of the UI on the canvas (pixels, origin bottom left), in drawing order.
struct UiQuad {
  UiQuadKind kind = UiQuadKind::Shape;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec4 color{1.0f};  // straight alpha
  float radius = 0.0f;
  // Width of the faded edge; a shadow is a shape with a wide one. The quad grows by it.
  float softness = 0.0f;
  glm::vec2 uvMin{0.0f};  // top left
  glm::vec2 uvMax{1.0f};
  PicturePtr picture;
  bool operator==(const UiQuad&) const = default;
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  void clear() { quads.clear(); }
};

}  // namespace engine
