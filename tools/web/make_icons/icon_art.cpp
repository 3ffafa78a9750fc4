#include "tools/web/make_icons/icon_art.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "game/pref_keys.h"
#include "scenes/helix_rings.h"

namespace make_icons {

namespace {

// The picture is laid out on a unit square (y down) and scaled to the pixels.
struct Frame {
  float size;    // pixels per unit
  glm::vec2 at;  // pixel position of the unit square's corner
  float scale;   // the picture's share of the square
  glm::vec2 px(glm::vec2 unit) const { return at + (glm::vec2(0.5f) + (unit - 0.5f) * scale) * size; }
  float len(float unit) const { return unit * scale * size; }
};

// The ring seen from a little above: an ellipse whose short radius is the long one times kTilt.
constexpr float kTilt = 0.36f;
constexpr glm::vec2 kRingCentre{0.5f, 0.63f};
constexpr float kOuter = 0.40f;
constexpr float kInner = 0.15f;
constexpr float kThickness = 0.075f;
constexpr float kPoleHalfWidth = 0.055f;
constexpr glm::vec2 kBallCentre{0.5f, 0.33f};
constexpr float kBallRadius = 0.115f;

// Inside the wedge from angle a0 to a1 (radians, counter-clockwise on screen from the right),
// taken on the ring's untilted circle so that its sides run along the segments' radial cuts.
float wedge(glm::vec2 p, glm::vec2 centre, float a0, float a1) {
  const glm::vec2 q{p.x - centre.x, (centre.y - p.y) / kTilt};
  // The inward normals of the two radial sides.
  const glm::vec2 n0{-std::sin(a0), std::cos(a0)};
  const glm::vec2 n1{std::sin(a1), -std::cos(a1)};
  // Both half-planes for a wedge under half a turn; squeezed back to screen pixels by the tilt.
  return std::max(-glm::dot(q, n0), -glm::dot(q, n1)) * kTilt;
}

glm::vec4 shade(glm::vec4 colour, float factor) { return {glm::vec3(colour) * factor, colour.a}; }

void paintBackground(paint::Canvas& canvas, const helix_rings::Colors& colors, Shape shape) {
  const auto size = static_cast<float>(canvas.width());
  const glm::vec4 top = glm::mix(colors.safe, glm::vec4(1.0f), 0.55f);
  const glm::vec4 bottom{glm::vec3(colors.safe) * 0.3f, 1.0f};
  const auto gradient = paint::vertical(top, bottom, 0.0f, size);
  if (shape == Shape::Maskable) {
    canvas.cover(gradient);
    return;
  }
  const glm::vec2 half(size * 0.5f - 0.5f);
  canvas.fill([&](glm::vec2 p) { return paint::roundedBox(p, half + 0.5f, half, size * 0.2f); }, gradient);
}

void paintRing(paint::Canvas& canvas, const Frame& f, const helix_rings::Colors& colors) {
  const glm::vec2 centre = f.px(kRingCentre);
  const glm::vec2 outer{f.len(kOuter), f.len(kOuter * kTilt)};
  const glm::vec2 inner{f.len(kInner), f.len(kInner * kTilt)};
  const float drop = f.len(kThickness);
  const glm::vec2 below = centre + glm::vec2(0.0f, drop);
  const float pi = glm::pi<float>();
  // The gap faces the viewer on the right, a hazard segment on the left.
  const auto gap = [&](glm::vec2 p) { return wedge(p, centre, -0.55f * pi, -0.25f * pi); };
  const auto hazard = [&](glm::vec2 p) { return wedge(p, centre, -0.95f * pi, -0.7f * pi); };
  const auto face = [&](glm::vec2 p) {
    return paint::cut(paint::cut(paint::ellipse(p, centre, outer), paint::ellipse(p, centre, inner)), gap(p));
  };
  // The slab's outer wall: the face swept down by its thickness.
  const auto wall = [&](glm::vec2 p) {
    const float swept = paint::unite(paint::ellipse(p, below, outer),
                                     paint::roundedBox(p, (centre + below) * 0.5f, {outer.x, drop * 0.5f}, 0.0f));
    return paint::cut(paint::cut(swept, paint::ellipse(p, centre, inner)), gap(p));
  };
  canvas.fill(wall, [&](glm::vec2 p) { return shade(hazard(p) < 0.0f ? colors.hazard : colors.safe, 0.62f); });
  // Through the hole: the ring's inner wall, then the pole going on down.
  canvas.fill([&](glm::vec2 p) { return paint::ellipse(p, centre, inner); }, shade(colors.safe, 0.5f));
  const glm::vec4 poleColour = glm::mix(colors.safe, glm::vec4(1.0f), 0.7f);
  canvas.fill(
      [&](glm::vec2 p) {
        const float pole =
            paint::roundedBox(p, {centre.x, centre.y + drop}, {f.len(kPoleHalfWidth), drop + 1.0f}, 0.0f);
        return std::max(pole, paint::ellipse(p, centre, inner));
      },
      shade(poleColour, 0.85f));
  canvas.fill(face, colors.safe);
  canvas.fill([&](glm::vec2 p) { return std::max(face(p), hazard(p)); }, colors.hazard);
}

void paintPole(paint::Canvas& canvas, const Frame& f, const helix_rings::Colors& colors) {
  const glm::vec4 colour = glm::mix(colors.safe, glm::vec4(1.0f), 0.7f);
  const float top = f.px({0.0f, 0.02f}).y;
  const float bottom = f.px(kRingCentre).y;
  const glm::vec2 half{f.len(kPoleHalfWidth), (bottom - top) * 0.5f};
  const glm::vec2 middle{f.px(kRingCentre).x, (top + bottom) * 0.5f};
  // Lit from the left, as the game's sun lights the tower.
  canvas.fill([&](glm::vec2 p) { return paint::roundedBox(p, middle, half, 0.0f); },
              [&](glm::vec2 p) {
                const float t = (p.x - (middle.x - half.x)) / (2.0f * half.x);
                return shade(colour, 1.0f - 0.25f * t);
              });
}

void paintBall(paint::Canvas& canvas, const Frame& f) {
  const glm::vec2 centre = f.px(kBallCentre);
  const float radius = f.len(kBallRadius);
  // A short fading trail above it, as it falls.
  for (int i = 3; i >= 1; --i) {
    const float k = static_cast<float>(i);
    canvas.fill(
        [&](glm::vec2 p) {
          return paint::circle(p, centre - glm::vec2(0.0f, radius * 0.55f * k), radius * (1.0f - 0.18f * k));
        },
        glm::vec4(1.0f, 1.0f, 1.0f, 0.16f));
  }
  const glm::vec2 light = centre + glm::vec2(-0.35f, -0.4f) * radius;
  canvas.fill([&](glm::vec2 p) { return paint::circle(p, centre, radius); },
              [&](glm::vec2 p) {
                const float t = std::clamp(glm::length(p - light) / (radius * 1.8f), 0.0f, 1.0f);
                return glm::vec4(glm::mix(glm::vec3(1.0f), glm::vec3(0.72f, 0.76f, 0.82f), t * t), 1.0f);
              });
  canvas.fill(
      [&](glm::vec2 p) {
        return paint::ellipse(p, light, {radius * 0.28f, radius * 0.18f}, -0.6f);
      },
      glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
}

}  // namespace

paint::Canvas paintIcon(int size, Shape shape) {
  const helix_rings::Colors colors = helix_rings::colorsForLevel(pref_keys::kCurrentLevelIndex.defaultValue);
  paint::Canvas canvas(size, size);
  paintBackground(canvas, colors, shape);
  // A mask may keep no more than the circle of 80% of the side: the picture stays inside it.
  const Frame frame{static_cast<float>(size), glm::vec2(0.0f), shape == Shape::Maskable ? 0.7f : 0.92f};
  paintPole(canvas, frame, colors);
  paintRing(canvas, frame, colors);
  paintBall(canvas, frame);
  return canvas;
}

}  // namespace make_icons
