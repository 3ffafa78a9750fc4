/*
 * Builds triangle meshes from formulas: each maker lays out positions and normals in a
 * MeshBuilder, joins them by index into triangles and hands the result out as an immutable shared
 * mesh. Triangles run counter-clockwise seen from outside, and new faces must keep that order.
 * Where faces meet at a hard edge, the position is repeated with a different normal for each face.
 * Segment and side counts below 3 are raised to 3, since fewer would enclose no volume.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Equal vertices are not merged, so indices count up from 0 in the order of the vertex() calls.
class MeshBuilder {
 public:
  std::uint32_t vertex(glm::vec3 position, glm::vec3 normal) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // The corners must follow the outline in order: the diagonal runs from a to c, and both
  // triangles keep the quad's winding.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A flat quad with one normal for all four corners.
  void flatQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // The right-hand rule ties the normal to the winding, so corners given counter-clockwise from
    // outside get an outward normal. a, b and c must not lie on one line, because a zero cross
    // product cannot be normalized.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    quad(vertex(a, n), vertex(b, n), vertex(c, n), vertex(d, n));
  }
  std::size_t vertexCount() const { return mesh_.positions.size(); }
  // Moves the arrays out, so the builder is spent after this call.
  MeshPtr finish() { return std::make_shared<const Mesh>(std::move(mesh_)); }

 private:
  Mesh mesh_;
};

// Angle 0 lies on +X and a quarter turn on +Z. With radius 1 and y 0 the result doubles as the
// unit normal of an upright wall.
glm::vec3 around(float radius, float y, float radians) {
  return {radius * std::cos(radians), y, radius * std::sin(radians)};
}

}  // namespace

// A grid of rings + 1 rows, from the top pole down, by segments + 1 columns. The last column
// repeats the first so that the quads need no wrap-around; the defaults give 25 * 33 = 825
// vertices.
MeshPtr makeSphere(float radius, int rings, int segments) {
  rings = std::max(rings, 3);
  segments = std::max(segments, 3);
  MeshBuilder b;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      b.vertex(n * radius, n);
    }
  }
  const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  // In the first and last rows two corners of each quad meet at a pole, which leaves one of its
  // two triangles without area.
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) b.quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
  }
  return b.finish();
}

MeshPtr makeBox(glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  MeshBuilder b;
  // Corners 0 to 3 go around the face at -h.z and 4 to 7 repeat them at +h.z, so corner i + 4 lies
  // straight across from corner i. The face lists below depend on this numbering.
  const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  b.flatQuad(p[0], p[3], p[2], p[1]);
  b.flatQuad(p[4], p[5], p[6], p[7]);
  b.flatQuad(p[0], p[4], p[7], p[3]);
  b.flatQuad(p[1], p[2], p[6], p[5]);
  b.flatQuad(p[3], p[7], p[6], p[2]);
  b.flatQuad(p[0], p[1], p[5], p[4]);
  return b.finish();
}

MeshPtr makeCylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  MeshBuilder b;
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const glm::vec3 n0 = around(1.0f, 0.0f, a0), n1 = around(1.0f, 0.0f, a1);
    // The compiler may evaluate these arguments in any order; each call returns its own vertex's
    // index, so the triangles stay right either way.
    b.quad(b.vertex(around(radius, -h, a0), n0), b.vertex(around(radius, h, a0), n0),
           b.vertex(around(radius, h, a1), n1), b.vertex(around(radius, -h, a1), n1));
    // The caps cannot reuse the wall's rim vertices, whose normals point sideways. Each segment
    // therefore adds ten vertices: four for the wall and three for each cap.
    const std::uint32_t top = b.vertex({0.0f, h, 0.0f}, {0, 1, 0});
    b.triangle(top, b.vertex(around(radius, h, a1), {0, 1, 0}), b.vertex(around(radius, h, a0), {0, 1, 0}));
    const std::uint32_t bottom = b.vertex({0.0f, -h, 0.0f}, {0, -1, 0});
    b.triangle(bottom, b.vertex(around(radius, -h, a0), {0, -1, 0}), b.vertex(around(radius, -h, a1), {0, -1, 0}));
  }
  return b.finish();
}

MeshPtr makeRingSector(float innerRadius, float outerRadius, float height, float startDegrees, float sweepDegrees,
                       float bevel) {
  const float h = height * 0.5f;
  // Keeps the bevel under half the height and half the width, so that opposite bevels never meet.
  // A slab 0.2 high and 1 wide allows at most 0.1 * 0.9 = 0.09.
  bevel = std::clamp(bevel, 0.0f, std::min(h, (outerRadius - innerRadius) * 0.5f) * 0.9f);
  // One step covers at most 4 degrees: a sweep of 90 gives ceil(22.5) = 23 steps. The sign of the
  // sweep survives in da, not in the count.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 4.0f)));
  const float a0 = startDegrees * kPi / 180.0f;
  const float da = sweepDegrees * kPi / 180.0f / static_cast<float>(steps);
  MeshBuilder b;
  // The cross-section, walked around the slab: inner wall, top, outer wall, bottom, with the
  // bevel corners between them. Each entry is (radius, y, normal in the section plane).
  struct SectionPoint {
    float r, y;
    glm::vec2 n;  // (radial, up)
  };
  const float ri = innerRadius, ro = outerRadius, e = bevel;
  // The diagonal's share on each axis, 1 / sqrt(2), which keeps the bevel normals at unit length.
  const float s = 0.70710678f;
  const SectionPoint section[] = {
      {ri, -h + e, {-1, 0}},  {ri, h - e, {-1, 0}},    // inner wall
      {ri, h - e, {-s, s}},   {ri + e, h, {-s, s}},    // inner top bevel
      {ri + e, h, {0, 1}},    {ro - e, h, {0, 1}},     // top
      {ro - e, h, {s, s}},    {ro, h - e, {s, s}},     // outer top bevel
      {ro, h - e, {1, 0}},    {ro, -h + e, {1, 0}},    // outer wall
      {ro, -h + e, {s, -s}},  {ro - e, -h, {s, -s}},   // outer bottom bevel
      {ro - e, -h, {0, -1}},  {ri + e, -h, {0, -1}},   // bottom
      {ri + e, -h, {-s, -s}}, {ri, -h + e, {-s, -s}},  // inner bottom bevel
  };
  constexpr int kStrips = 8;
  for (int strip = 0; strip < kStrips; ++strip) {
    // Without a bevel both ends of a corner strip coincide, so it would only add triangles without
    // area.
    if (e <= 0.0f && strip % 2 == 1) continue;  // no bevel: skip the corner strips
    const SectionPoint& p = section[strip * 2];
    const SectionPoint& q = section[strip * 2 + 1];
    for (int i = 0; i < steps; ++i) {
      const float t0 = a0 + da * static_cast<float>(i), t1 = t0 + da;
      // Swings the section normal around the axis. A negative radial part points inwards: {-1, 0}
      // at angle 0 becomes (-1, 0, 0), which faces the axis from the inner wall.
      const glm::vec3 n0 = glm::normalize(around(p.n.x, p.n.y, t0)), n1 = glm::normalize(around(p.n.x, p.n.y, t1));
      const std::uint32_t p0 = b.vertex(around(p.r, p.y, t0), n0), q0 = b.vertex(around(q.r, q.y, t0), n0);
      const std::uint32_t q1 = b.vertex(around(q.r, q.y, t1), n1), p1 = b.vertex(around(p.r, p.y, t1), n1);
      // Counter-clockwise seen from outside, whichever way the slice is swept.
      if (da > 0.0f)
        b.quad(p0, p1, q1, q0);
      else
        b.quad(p0, q0, q1, p1);
    }
  }
  // The two cut faces that close the slice, each facing away from the slab.
  const auto cap = [&](float angle, bool start) {
    std::vector<glm::vec3> outline;
    // A strip ends where the next begins, so the first point of each is enough: eight corners with
    // a bevel, four without.
    for (int strip = 0; strip < kStrips; ++strip) {
      if (e <= 0.0f && strip % 2 == 1) continue;
      outline.push_back(around(section[strip * 2].r, section[strip * 2].y, angle));
    }
    const glm::vec3 tangent(-std::sin(angle), 0.0f, std::cos(angle));
    // The tangent points towards growing angles. A positive sweep starts at its smallest angle, so
    // its start cap faces -tangent; a negative sweep swaps the two.
    const glm::vec3 normal = (start == (da > 0.0f)) ? -tangent : tangent;
    // The outline runs clockwise in the plane of the radius and the height, which faces -tangent.
    const bool reverse = normal == tangent;
    // The outline is convex, so its average lies inside and can serve as the hub of a triangle
    // fan.
    glm::vec3 centre(0.0f);
    for (const glm::vec3& v : outline) centre += v;
    centre /= static_cast<float>(outline.size());
    const std::uint32_t c = b.vertex(centre, normal);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const std::uint32_t here = b.vertex(outline[i], normal),
                          next = b.vertex(outline[(i + 1) % outline.size()], normal);
      if (reverse)
        b.triangle(c, next, here);
      else
        b.triangle(c, here, next);
    }
  };
  cap(a0, true);
  cap(a0 + da * static_cast<float>(steps), false);
  return b.finish();
}

// Sweeps a circle of minorRadius around a circle of majorRadius. Radii 1 and 0.25 give a ring from
// 0.75 to 1.25 out from the axis and 0.5 high. Both directions repeat their first vertices at the
// end, as the sphere's columns do.
MeshPtr makeTorus(float majorRadius, float minorRadius, int segments, int sides) {
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  MeshBuilder b;
  for (int s = 0; s <= segments; ++s) {
    const float around = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 out(std::cos(around), 0.0f, std::sin(around));
    for (int k = 0; k <= sides; ++k) {
      const float turn = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
      const glm::vec3 n = out * std::cos(turn) + glm::vec3(0.0f, std::sin(turn), 0.0f);
      b.vertex(out * majorRadius + n * minorRadius, n);
    }
  }
  const auto at = [sides](int s, int k) { return static_cast<std::uint32_t>(s * (sides + 1) + k); };
  for (int s = 0; s < segments; ++s) {
    for (int k = 0; k < sides; ++k) b.quad(at(s, k), at(s, k + 1), at(s + 1, k + 1), at(s + 1, k));
  }
  return b.finish();
}

MeshPtr makeStrands(const std::vector<Strand>& strands, float radius, int sides) {
  sides = std::max(sides, 3);
  MeshBuilder b;
  for (const Strand& strand : strands) {
    const glm::vec3 along = strand.to - strand.from;
    // A strand without length has no direction to normalize, so it is left out.
    if (glm::dot(along, along) <= 0.0f) continue;
    const glm::vec3 axis = glm::normalize(along);
    // The helper must not be parallel to the axis, or the cross product would vanish; a steep
    // strand therefore uses X instead of Y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 other = glm::cross(axis, side);
    // Strands share one vertex list, so each one's indices start after those already stored.
    const auto first = static_cast<std::uint32_t>(b.vertexCount());
    for (int k = 0; k < sides; ++k) {
      const float turn = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
      const glm::vec3 n = side * std::cos(turn) + other * std::sin(turn);
      b.vertex(strand.from + n * radius, n);
      b.vertex(strand.to + n * radius, n);
    }
    for (int k = 0; k < sides; ++k) {
      // Vertices alternate between the two ends, hence the steps of 2 and the + 1 for the far end.
      // The last side wraps around: with 4 sides, k = 3 joins first + 6 to first + 0. The tube's
      // ends stay open.
      const std::uint32_t a = first + static_cast<std::uint32_t>(2 * k);
      const std::uint32_t c = first + static_cast<std::uint32_t>(2 * ((k + 1) % sides));
      b.quad(a, c, c + 1, a + 1);
    }
  }
  return b.finish();
}

}  // namespace engine
