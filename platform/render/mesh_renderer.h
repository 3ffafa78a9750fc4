#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/mesh.h"
#include "platform/render/material.h"

namespace engine {

// Draws a mesh with the object's world transform. The component's enabled flag is the
// renderer's enabled flag.
class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  // The renderer's own material (not shared with other renderers).
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(Material material) { material_ = std::move(material); }
  // A scale and shift of the picture only, in the object's local space (a squash on contact);
  // colliders and the transform are untouched.
  glm::vec3 visualScale{1.0f};
  glm::vec3 visualOffset{0.0f};

 private:
  Material material_;
};

}  // namespace engine
