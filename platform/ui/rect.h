#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/canvas.h"

namespace engine {

// Where a UI object sits on the 1080 by 1920 canvas (pixels, origin bottom left): an anchor
// point in its parent's rectangle (0..1 on each axis), an offset from it, a size, and the pivot
// of its own rectangle that lands on the anchor. A UI object without a parent rect lays out
// against the whole canvas.
class UiRect : public Component {
 public:
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f, 100.0f};
  // Fills the parent instead (anchor, pivot and size are then ignored; offset insets).
  bool stretch = false;
  // Drawing order among siblings is creation order; a higher layer draws above.
  int layer = 0;

  struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
  };
  // The rectangle on the canvas, through all parent rects.
  Box box() const;
  // The rectangle inside a parent rectangle that is already known (walks of the UI tree).
  Box boxIn(const Box& parent) const;
  static glm::vec2 canvasSize() { return engine::canvasSize(); }
};

}  // namespace engine
