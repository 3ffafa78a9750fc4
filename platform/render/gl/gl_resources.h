#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/mesh.h"
#include "platform/render/gl/gl_api.h"
#include "platform/render/picture.h"

namespace engine::gl {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei indexCount = 0;
};

// Meshes and pictures uploaded once and kept while something still holds them; an entry whose
// mesh or picture is gone is freed on the next sweep (and never mistaken for a new one that
// happens to reuse the address).
class GpuResources {
 public:
  explicit GpuResources(const Api& gl) : gl_(gl) {}
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  // The mesh's buffers; the VAO has the vertex attributes set and the instance buffer's
  // attributes enabled (the caller points them per draw).
  const GpuMesh* mesh(const MeshPtr& mesh, GLuint instanceBuffer);
  GLuint texture(const PicturePtr& picture);
  void sweep();

 private:
  template <class T, class Gpu>
  struct Entry {
    std::weak_ptr<const T> source;
    Gpu gpu;
  };
  void freeMesh(GpuMesh& m);

  const Api& gl_;
  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::unordered_map<const Picture*, Entry<Picture, GLuint>> textures_;
};

}  // namespace engine::gl
