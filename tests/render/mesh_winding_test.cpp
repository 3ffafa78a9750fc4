/*
 * Checks the winding of the made shapes by comparing the direction each triangle's corner order
 * gives with the direction of its normals. Where the two disagree, the triangle would be culled
 * when seen from outside and leave a hole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh_shapes.h"

namespace {

// Every triangle of a made shape turns counter-clockwise seen from outside, where its normals
// point: the renderer culls the faces turned away from the camera.
struct Shape {
  std::string name;
  engine::MeshPtr mesh;
};

TEST(MeshWinding, EveryShapesTrianglesFaceTheirNormals) {
  const std::vector<Shape> shapes = {
      {"sphere", engine::makeSphere(0.5f)},
      {"box", engine::makeBox({1.0f, 2.0f, 3.0f})},
      {"cylinder", engine::makeCylinder(0.4f, 6.0f)},
      {"ring sector", engine::makeRingSector(0.45f, 2.2f, 0.4f, 30.0f, 45.0f, 0.05f)},
      {"ring sector, no bevel", engine::makeRingSector(0.45f, 2.2f, 0.4f, 30.0f, 45.0f)},
      {"ring sector, backwards", engine::makeRingSector(0.45f, 2.2f, 0.4f, 90.0f, -60.0f, 0.05f)},
      {"torus", engine::makeTorus(1.0f, 0.1f)},
      {"strands",
       engine::makeStrands({{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, -1}}}, 0.02f)},
  };
  for (const Shape& shape : shapes) {
    const engine::Mesh& m = *shape.mesh;
    int wrong = 0, triangles = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3, ++triangles) {
      const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
      // For corners (0,0,0), (1,0,0) and (0,1,0) the cross product is (0,0,1), towards the side
      // from which they run counter-clockwise. Its length is twice the triangle's area.
      const glm::vec3 facing = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
      if (glm::dot(facing, facing) < 1e-14f) continue;  // no area: never drawn
      // Only the sign of the dot product matters, so the sum of the three normals needs no
      // scaling; a product of 0 counts as wrong.
      const glm::vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
      wrong += glm::dot(facing, normal) > 0.0f ? 0 : 1;
    }
    // A shape without triangles would otherwise pass with 0 wrong.
    EXPECT_GT(triangles, 0) << shape.name;
    EXPECT_EQ(wrong, 0) << shape.name << ": " << wrong << " of " << triangles
                        << " triangles turn away from their normals";
  }
}

}  // namespace
