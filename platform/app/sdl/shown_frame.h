#pragma once

#include <glm/glm.hpp>

#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"

namespace engine::sdl {

// What the window shows: the lists of the last frame drawn and swapped, and where. A frame that
// would draw the same is not drawn again, and the window goes on showing it: a menu, a pause
// screen or an end screen that stands still costs a comparison a frame, not a frame.
class ShownFrame {
 public:
  bool matches(const RenderList& scene, const UiDrawList& ui, glm::ivec2 drawable, glm::ivec4 viewport) const {
    return valid_ && drawable == drawable_ && viewport == viewport_ && ui.quads == ui_.quads &&
           scene.drawsSameAs(scene_);
  }
  void remember(const RenderList& scene, const UiDrawList& ui, glm::ivec2 drawable, glm::ivec4 viewport) {
    scene_.copyDrawnFrom(scene);
    ui_.quads = ui.quads;
    drawable_ = drawable;
    viewport_ = viewport;
    valid_ = true;
  }
  // The window's pixels are gone (uncovered, resized, shown again): the next frame is drawn.
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  RenderList scene_;
  UiDrawList ui_;
  glm::ivec2 drawable_{0};
  glm::ivec4 viewport_{0};
};

}  // namespace engine::sdl
