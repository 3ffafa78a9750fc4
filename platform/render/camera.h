#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/canvas.h"

namespace engine {

// A camera looking along its object's forward direction, in perspective or, for flat scenes,
// orthographic. The first active camera is the main one. Screen coordinates are canvas pixels
// with the origin at the bottom left. The world is left-handed as the game's data expects:
// looking along +Z with +Y up, +X is to the right of the picture.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.1f;
  float farPlane = 200.0f;
  // A parallel projection instead, showing orthographicSize world units above and below the
  // view's centre (the width follows the canvas's shape).
  bool orthographic = false;
  float orthographicSize = 5.0f;
  // The background behind everything: a vertical gradient from the bottom colour to the top one.
  glm::vec4 backgroundTop{0.35f, 0.55f, 0.85f, 1.0f};
  glm::vec4 backgroundBottom{0.10f, 0.15f, 0.35f, 1.0f};
  // Distance fog (along the view axis) that melts far geometry into the background; fogEnd at or
  // below fogStart turns it off.
  float fogStart = 30.0f;
  float fogEnd = 90.0f;
  // A jolt of the picture, in world units along the camera's right, up and forward directions:
  // the view moves, the camera's object stays where it is.
  glm::vec3 shake{0.0f};

  static Camera* main();
  // The canvas the camera draws into, in pixels (the portrait canvas by default).
  static glm::vec2 canvasSize() { return engine::canvasSize(); }

  glm::mat4 view() const;
  glm::mat4 projection() const;
  // A screen point (x, y in pixels, z = distance in front of the camera) to world space.
  glm::vec3 screenToWorld(glm::vec3 screen) const;
  glm::vec3 worldToScreen(glm::vec3 world) const;
};

}  // namespace engine
