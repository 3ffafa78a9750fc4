#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangle geometry in the object's local space. Immutable once shared, so many renderers and
// colliders can use one mesh; a backend uploads it once.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;  // three per triangle
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
