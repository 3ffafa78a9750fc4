#pragma once

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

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

 private:
  Material material_;
};

}  // namespace engine
