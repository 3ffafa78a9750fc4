/*
 * Builds nets and a coin as single meshes. The nets are first laid out as lists of straight
 * strands, which one shared maker turns into geometry; the coin is put together from basic solids
 * joined by a helper that renumbers their indices.
 */
#include "scenes/art/throw_meshes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh_shapes.h"

namespace throw_meshes {
namespace {

// Appends `part`, turned and moved, to `into`.
void append(engine::Mesh& into, const engine::Mesh& part, glm::quat turn, glm::vec3 shift) {
  // Taken before any vertex is added: the part's indices count from zero and must be moved past
  // the vertices already in `into`.
  const auto first = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(turn * part.positions[i] + shift);
    // Normals are directions, so they turn with the part but are not shifted.
    into.normals.push_back(turn * part.normals[i]);
  }
  for (std::uint32_t index : part.indices) into.indices.push_back(first + index);
}

}  // namespace

engine::MeshPtr netPanel(float width, float height, float cell, float strand) {
  std::vector<engine::Strand> strands;
  const float hw = width * 0.5f, hh = height * 0.5f;
  // The cell size is rounded to fit whole cells: a width of 1 with cells of 0.3 gives 3 cells of
  // about 0.333. At least one cell remains, however large `cell` is.
  const int across = std::max(1, static_cast<int>(std::round(width / cell)));
  const int up = std::max(1, static_cast<int>(std::round(height / cell)));
  // The end is included because n cells need n + 1 strings, the outer two forming the border.
  for (int i = 0; i <= across; ++i) {
    const float x = -hw + width * static_cast<float>(i) / static_cast<float>(across);
    strands.push_back({{x, -hh, 0.0f}, {x, hh, 0.0f}});
  }
  for (int j = 0; j <= up; ++j) {
    const float y = -hh + height * static_cast<float>(j) / static_cast<float>(up);
    strands.push_back({{-hw, y, 0.0f}, {hw, y, 0.0f}});
  }
  return engine::makeStrands(strands, strand, 3);
}

engine::MeshPtr hoopNet(float radius, float depth, float strand) {
  constexpr int kAround = 14;
  constexpr int kRows = 4;
  constexpr float kTwoPi = 6.2831853f;
  const float step = kTwoPi / static_cast<float>(kAround);
  // Each row sits half a mesh round from the one above, so the strings cross into diamonds.
  const auto point = [&](int i, int row) {
    const float t = static_cast<float>(row) / static_cast<float>(kRows);
    // The radius shrinks evenly to 62% at the bottom row.
    const float r = radius * (1.0f - 0.38f * t);
    const float angle = (static_cast<float>(i) + 0.5f * static_cast<float>(row)) * step;
    return glm::vec3(r * std::cos(angle), -depth * t, r * std::sin(angle));
  };
  std::vector<engine::Strand> strands;
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < kAround; ++i) {
      strands.push_back({point(i, row), point(i, row + 1)});
      // With the half-step shift of the lower row, `i` there lies half a step ahead and `i - 1`
      // half a step behind, so two strings spread from each knot. An index of -1 is fine, since
      // the angle simply wraps round.
      strands.push_back({point(i, row), point(i - 1, row + 1)});
    }
  }
  // Closes the bottom with a ring; the last string ends at index 14, the same place as index 0. No
  // ring is made at the top.
  for (int i = 0; i < kAround; ++i) strands.push_back({point(i, kRows), point(i + 1, kRows)});
  return engine::makeStrands(strands, strand, 3);
}

engine::MeshPtr coin(float radius, float thickness) {
  // The cylinder and the ring stand upright along Y; a quarter turn about X stands them up to face
  // along Z.
  const glm::quat standUp = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  engine::Mesh mesh;
  append(mesh, *engine::makeCylinder(radius, thickness, 32), standUp, glm::vec3(0.0f));
  append(mesh, *engine::makeTorus(radius, thickness * 0.55f, 40, 8), standUp, glm::vec3(0.0f));
  // The raised face is a narrower cylinder, 1.4 times as thick as the disc, running right through
  // it. The three solids overlap and keep separate vertices.
  append(mesh, *engine::makeCylinder(radius * 0.6f, thickness * 1.4f, 24), standUp, glm::vec3(0.0f));
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace throw_meshes
