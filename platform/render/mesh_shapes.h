#pragma once

#include <vector>

#include "platform/core/mesh.h"

namespace engine {

// Procedural meshes, centred on the origin of their local space.
MeshPtr makeSphere(float radius, int rings = 24, int segments = 32);
MeshPtr makeBox(glm::vec3 size);
// Upright along Y, capped at both ends.
MeshPtr makeCylinder(float radius, float height, int segments = 32);
// A slice of a thick ring around the Y axis between two radii, `height` thick, centred on y = 0.
// Angles are degrees from +X towards +Z; the slice runs from startDegrees over sweepDegrees.
// The edges are bevelled by `bevel` so the slab reads as solid under light.
MeshPtr makeRingSector(float innerRadius, float outerRadius, float height, float startDegrees, float sweepDegrees,
                       float bevel = 0.0f);
// A ring around the Y axis: `majorRadius` to the middle of the tube, `minorRadius` across it.
MeshPtr makeTorus(float majorRadius, float minorRadius, int segments = 48, int sides = 12);
// Thin straight tubes, one between the two ends of each segment, in one mesh: strings, wires,
// nets.
struct Strand {
  glm::vec3 from;
  glm::vec3 to;
};
MeshPtr makeStrands(const std::vector<Strand>& strands, float radius, int sides = 4);

}  // namespace engine
