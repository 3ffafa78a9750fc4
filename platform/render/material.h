#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

// A pattern drawn over a surface's colour in the mesh's own space, so that it turns with the
// mesh: straight slanted stripes, or fine circles around the mesh's Y axis (the axis that ring
// sectors are laid around).
enum class SurfacePattern { Plain, Stripes, Circles };

// A lit surface. Each renderer holds its own copy; its name is what game code compares.
struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  float shininess = 16.0f;  // specular exponent; 0 turns highlights off
  float emission = 0.0f;    // 0 = fully lit, 1 = shows its colour regardless of light
  SurfacePattern pattern = SurfacePattern::Plain;
};

}  // namespace engine
