#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/mesh.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"

namespace engine {

class Runtime;

// One mesh to draw with its world transform and material values.
struct MeshDraw {
  MeshPtr mesh;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  float shininess = 16.0f;
  float emission = 0.0f;
  float depth = 0.0f;  // along the camera's view axis
  SurfacePattern pattern = SurfacePattern::Plain;
  bool operator==(const MeshDraw&) const = default;
};

struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
  bool operator==(const SpriteVertex&) const = default;
};

// Blended geometry sharing one picture (null: plain colour), drawn after the meshes.
struct SpriteBatch {
  PicturePtr picture;
  bool softDisc = false;  // the renderer's built-in soft disc instead of a picture
  int order = 0;
  float depth = 0.0f;
  std::vector<SpriteVertex> vertices;  // three per triangle
  bool operator==(const SpriteBatch&) const = default;
};

// Everything the renderer needs from the scene for one frame, independent of the backend.
struct RenderList {
  bool hasCamera = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
  glm::vec4 backgroundTop{0.35f, 0.55f, 0.85f, 1.0f};
  glm::vec4 backgroundBottom{0.10f, 0.15f, 0.35f, 1.0f};
  float fogStart = 0.0f;
  float fogEnd = 0.0f;

  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
  glm::vec3 lightColor{1.0f};
  glm::vec3 ambientSky{0.5f};
  glm::vec3 ambientGround{0.3f};

  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // far to near
  std::vector<SpriteBatch> sprites;   // in drawing order

  void clear();
  // Whether `other` draws exactly what this does: every field above (a field added to the list
  // belongs in both of these).
  bool drawsSameAs(const RenderList& other) const;
  // Takes what `other` draws, keeping this list's own capacity.
  void copyDrawnFrom(const RenderList& other);
  // An empty batch for about `vertices` vertices, reusing the buffer of one of the last frame's batches.
  SpriteBatch newBatch(std::size_t vertices);

 private:
  // The vertex buffers of cleared batches, so that a steady frame allocates none.
  std::vector<std::vector<SpriteVertex>> spareVertices_;
};

// Fills `out` from the active camera, light, mesh renderers, sprites, particle effects and trails
// of the runtime's scene. Disabled renderers and inactive objects are left out, and so are the
// meshes below the children that a ChildBounds places outside the camera's view. Meshes come in
// the order of the scene tree, from its roots down.
void collectRenderList(Runtime& runtime, RenderList& out);

}  // namespace engine
