#pragma once

#include <array>

#include <glm/glm.hpp>

// How a colour looks to a viewer with one of the three common dichromacies, and its lightness.
namespace colour_vision {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Vision, 4> kVisions{Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};

const char* name(Vision vision);

// CIE L* (0 black to 100 white) of an sRGB colour (0 to 1 per channel, as a picture stores it) as
// the viewer sees it.
float lightness(Vision vision, glm::vec3 srgb);

}  // namespace colour_vision
