#pragma once

#include <glm/glm.hpp>

namespace engine::sdl {

// The largest rectangle of the canvas's shape centred in the window's drawable area; the rest
// shows as bars.
struct Letterbox {
  glm::ivec4 viewport{0};  // x, y (from the bottom), width, height in drawable pixels
  float scale = 1.0f;      // drawable pixels per canvas pixel
};

Letterbox fitCanvas(glm::ivec2 drawable, glm::vec2 canvas);

// A window point (SDL coordinates: points, origin top left) to the canvas (pixels, origin
// bottom left), clamped to the canvas: a press on a bar lands on the nearest canvas edge.
// `window` and `drawable` differ on high-density screens.
glm::vec2 windowToCanvas(glm::vec2 point, glm::ivec2 window, glm::ivec2 drawable, glm::vec2 canvas);

}  // namespace engine::sdl
