#pragma once

#include "platform/core/mesh.h"

namespace engine {

// Meshes made by code, centred on the origin of their local space.
MeshPtr makeSphere(float radius, int rings = 24, int segments = 32);
MeshPtr makeBox(glm::vec3 size);
// Upright along Y, capped at both ends.
MeshPtr makeCylinder(float radius, float height, int segments = 32);
// A slice of a thick ring around the Y axis between two radii, `height` thick, centred on y = 0.
// Angles are degrees from +X towards +Z; the slice runs from startDegrees over sweepDegrees.
// The edges are bevelled by `bevel` so the slab reads as solid under light.
MeshPtr makeRingSector(float innerRadius, float outerRadius, float height, float startDegrees, float sweepDegrees,
                       float bevel = 0.0f);

}  // namespace engine
