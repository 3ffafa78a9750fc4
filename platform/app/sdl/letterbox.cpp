/*
 * Fits the canvas into the drawable area and maps window points back through that same fit, so a
 * press lands on what is drawn under it.
 */
#include "platform/app/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox fitCanvas(glm::ivec2 drawable, glm::vec2 canvas) {
  Letterbox box;
  // The default scale of 1 keeps windowToCanvas from dividing by zero.
  if (drawable.x <= 0 || drawable.y <= 0 || canvas.x <= 0.0f || canvas.y <= 0.0f) return box;
  // The tighter side decides: a 1080 by 1920 canvas in a 1920 by 1080 drawable gets 0.5625, hence
  // a viewport 608 wide starting at x 656.
  box.scale = std::min(static_cast<float>(drawable.x) / canvas.x, static_cast<float>(drawable.y) / canvas.y);
  const int w = std::max(1, static_cast<int>(std::lround(canvas.x * box.scale)));
  const int h = std::max(1, static_cast<int>(std::lround(canvas.y * box.scale)));
  box.viewport = {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
  return box;
}

glm::vec2 windowToCanvas(glm::vec2 point, glm::ivec2 window, glm::ivec2 drawable, glm::vec2 canvas) {
  if (window.x <= 0 || window.y <= 0) return {0.0f, 0.0f};
  const Letterbox box = fitCanvas(drawable, canvas);
  // A window 400 points wide with 800 drawable pixels has a density of 2.
  const glm::vec2 density(static_cast<float>(drawable.x) / static_cast<float>(window.x),
                          static_cast<float>(drawable.y) / static_cast<float>(window.y));
  const glm::vec2 px = point * density;
  // SDL's y runs down from the top; the drawable's viewport y is counted from the bottom.
  const float fromBottom = static_cast<float>(drawable.y) - px.y;
  glm::vec2 c((px.x - static_cast<float>(box.viewport.x)) / box.scale,
              (fromBottom - static_cast<float>(box.viewport.y)) / box.scale);
  return glm::clamp(c, glm::vec2(0.0f), canvas);
}

}  // namespace engine::sdl
