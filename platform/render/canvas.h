#pragma once

#include <glm/glm.hpp>

namespace engine {

// The portrait canvas that the game lays out and draws on, in pixels; windows letterbox it.
inline glm::vec2 canvasSize() { return {1080.0f, 1920.0f}; }

// Where a pointer or a finger handed to the input may lie: on the canvas or off it by no more than
// its own size (a window's input is clamped onto the canvas). Farther points are no input a
// screen makes.
inline bool withinCanvasReach(glm::vec2 at) {
  const glm::vec2 c = canvasSize();
  return at.x >= -c.x && at.x <= 2.0f * c.x && at.y >= -c.y && at.y <= 2.0f * c.y;
}

}  // namespace engine
