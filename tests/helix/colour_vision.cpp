#include "tests/helix/colour_vision.h"

#include <cmath>

namespace colour_vision {
namespace {

// A matrix from its rows, as papers print them.
glm::mat3 rows(glm::vec3 r0, glm::vec3 r1, glm::vec3 r2) { return glm::transpose(glm::mat3(r0, r1, r2)); }

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", the matrices for severity 1.0 (full dichromacy). They act on linear RGB.
const glm::mat3 kProtanopia =
    rows({0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f});
const glm::mat3 kDeuteranopia =
    rows({0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f});
const glm::mat3 kTritanopia =
    rows({1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f});

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

glm::vec3 simulateLinear(Vision vision, glm::vec3 linear) {
  switch (vision) {
    case Vision::Protanopia: linear = kProtanopia * linear; break;
    case Vision::Deuteranopia: linear = kDeuteranopia * linear; break;
    case Vision::Tritanopia: linear = kTritanopia * linear; break;
    case Vision::Typical: break;
  }
  return glm::clamp(linear, 0.0f, 1.0f);
}

glm::vec3 linearOf(glm::vec3 srgb) { return {toLinear(srgb.r), toLinear(srgb.g), toLinear(srgb.b)}; }

}  // namespace

const char* name(Vision vision) {
  switch (vision) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Typical: break;
  }
  return "typical";
}

float lightness(Vision vision, glm::vec3 srgb) {
  const glm::vec3 seen = simulateLinear(vision, linearOf(srgb));
  // Relative luminance of linear sRGB, then L* against the white point.
  const float y = glm::dot(seen, glm::vec3(0.2126f, 0.7152f, 0.0722f));
  const float f = y > 216.0f / 24389.0f ? std::cbrt(y) : (24389.0f / 27.0f * y + 16.0f) / 116.0f;
  return 116.0f * f - 16.0f;
}

}  // namespace colour_vision
