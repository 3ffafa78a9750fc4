/*
 * Uploads meshes and pictures to GL the first time they are asked for and hands back the same
 * objects afterwards. Two maps are keyed by the source's address, and each entry also holds a weak
 * pointer to the source, which tells a live source from a new one at a reused address. A lookup
 * checks identity only, so changing a mesh's or picture's contents in place after its upload does
 * not reach the GPU. Calls that upload or free, the destructor included, need the GL context
 * current.
 */
#include "platform/render/gl/gl_resources.h"

#include <vector>

namespace engine::gl {

// Calls through gl_, a reference, so the Api must outlive this object; GlRenderer declares its Api
// before resources_, which makes it the later of the two to be destroyed.
GpuResources::~GpuResources() {
  for (auto& [key, e] : meshes_) freeMesh(e.gpu);
  for (auto& [key, e] : textures_) gl_.DeleteTextures(1, &e.gpu);
}

void GpuResources::freeMesh(GpuMesh& m) {
  gl_.DeleteVertexArrays(1, &m.vao);
  gl_.DeleteBuffers(1, &m.vertices);
  gl_.DeleteBuffers(1, &m.indices);
  // Zeroed names make a second call harmless, since GL ignores deletion of name 0.
  m = {};
}

// The pointer returned leads into the map's node: it survives later insertions, but not the sweep
// or the lookup that erases its entry.
const GpuMesh* GpuResources::mesh(const MeshPtr& mesh, GLuint instanceBuffer) {
  if (!mesh || mesh->positions.empty() || mesh->indices.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    // An expired source locks to null, which never equals the non-null mesh asked for, so a stale
    // entry is freed and built again.
    if (it->second.source.lock() == mesh) return &it->second.gpu;
    freeMesh(it->second.gpu);
    meshes_.erase(it);
  }
  // Interleaved position and normal; a mesh without normals gets upward ones.
  std::vector<float> data;
  data.reserve(mesh->positions.size() * 6);
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3 p = mesh->positions[i];
    const glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  // Indices that point past the vertices would read outside the buffer: drop those triangles.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh->indices.size());
  const std::uint32_t count = static_cast<std::uint32_t>(mesh->positions.size());
  // One or two indices left over at the end are ignored: with 7, t takes 0 and 3 and stops at 6.
  for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    const std::uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
    if (a < count && b < count && c < count) indices.insert(indices.end(), {a, b, c});
  }
  // Leaves before any GL object exists, so there is nothing to free.
  if (indices.empty()) return nullptr;
  GpuMesh g;
  gl_.GenVertexArrays(1, &g.vao);
  gl_.BindVertexArray(g.vao);
  gl_.GenBuffers(1, &g.vertices);
  gl_.BindBuffer(GL_ARRAY_BUFFER, g.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
  gl_.GenBuffers(1, &g.indices);
  // The VAO records this binding, so it must be made while the VAO is bound.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(indices.size());
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Locations 2 to 10 are the per-instance inputs of kMeshVertex; divisor 1 advances them once per
  // instance instead of once per vertex.
  for (GLuint loc = 2; loc <= 10; ++loc) {
    gl_.EnableVertexAttribArray(loc);
    gl_.VertexAttribDivisor(loc, 1);
  }
  // Unbound so that a later index buffer binding cannot alter this VAO.
  gl_.BindVertexArray(0);
  auto& entry = meshes_[mesh.get()];
  entry.source = mesh;
  entry.gpu = g;
  return &entry.gpu;
}

GLuint GpuResources::texture(const PicturePtr& picture) {
  // Widening before the product keeps large sizes from overflowing int; a 64 by 32 picture needs
  // at least 8192 bytes, and a shorter one gets 0.
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->rgba.size() < static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4)
    return 0;
  auto it = textures_.find(picture.get());
  if (it != textures_.end()) {
    if (it->second.source.lock() == picture) return it->second.gpu;
    gl_.DeleteTextures(1, &it->second.gpu);
    textures_.erase(it);
  }
  GLuint tex = 0;
  gl_.GenTextures(1, &tex);
  gl_.BindTexture(GL_TEXTURE_2D, tex);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->rgba.data());
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which the
  // texture would be incomplete.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  auto& entry = textures_[picture.get()];
  entry.source = picture;
  entry.gpu = tex;
  return tex;
}

void GpuResources::sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      freeMesh(it->second.gpu);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      gl_.DeleteTextures(1, &it->second.gpu);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
