#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace engine {

// A flat picture in the object's local XY plane (or turned to face the camera), scaled by the
// object's scale. Without a picture it draws a plain rectangle in its colour. The enabled flag is
// the renderer's enabled flag.
class SpriteRenderer : public Component {
 public:
  PicturePtr picture;
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f, 1.0f};  // world units
  glm::vec2 pivot{0.5f, 0.5f};
  // Sprites draw after the meshes, lower orders first; equal orders far to near.
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  bool faceCamera = false;
};

}  // namespace engine
