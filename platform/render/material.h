#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

// A lit surface. Each renderer holds its own copy; its name is what game code compares.
struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  float shininess = 16.0f;  // specular exponent; 0 turns highlights off
  float emission = 0.0f;    // 0 = fully lit, 1 = shows its colour regardless of light
};

}  // namespace engine
