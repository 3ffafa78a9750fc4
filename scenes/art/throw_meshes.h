#pragma once

#include "platform/core/mesh.h"

// The ball-throw court's made-by-code shapes that the basic mesh makers do not cover.
namespace throw_meshes {

// A square-mesh net in the object's XY plane, centred on its origin.
engine::MeshPtr netPanel(float width, float height, float cell, float strand);
// The hoop's net: diamonds of string hanging from a ring of `radius` at y = 0 down to `depth`,
// narrowing towards the bottom.
engine::MeshPtr hoopNet(float radius, float depth, float strand);

// A gold coin standing in the XY plane: a disc with a raised rim and a raised face, one mesh.
engine::MeshPtr coin(float radius, float thickness);

}  // namespace throw_meshes
