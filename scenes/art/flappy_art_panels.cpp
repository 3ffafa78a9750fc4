// The intro's tap sign (a fingertip with ripples and an arrow that points up) and the death
// panel's restart button, in the game's primary colour with a replay arrow.
#include <cmath>

#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/art/paint.h"
#include "scenes/ui_kit/ui_kit.h"

namespace flappy_art {
namespace {

using glm::vec2;
using glm::vec4;
using paint::around;

constexpr vec4 kInk{0.16f, 0.09f, 0.02f, 1.0f};

}  // namespace

engine::PicturePtr drawTapHint() {
  const int size = 200;
  paint::Canvas c(size, size);
  const vec2 centre{100.0f, 120.0f};
  for (const float radius : {70.0f, 52.0f}) {
    c.fill([=](vec2 p) { return std::abs(paint::circle(p, centre, radius)) - 4.0f; },
           vec4(1.0f, 1.0f, 1.0f, radius > 60.0f ? 0.45f : 0.7f), around(centre, vec2(radius + 4.0f)));
  }
  c.outlined([=](vec2 p) { return paint::circle(p, centre, 30.0f); }, 5.0f, kInk, paint::flat(vec4(1.0f)),
             around(centre, vec2(30.0f)));
  // The arrow over the fingertip: the bird goes up with each tap.
  const vec2 tip{100.0f, 14.0f};
  const auto arrow = [=](vec2 p) {
    return paint::unite(paint::triangle(p, tip, tip + vec2(-24.0f, 28.0f), tip + vec2(24.0f, 28.0f)),
                        paint::segment(p, tip + vec2(0.0f, 20.0f), tip + vec2(0.0f, 54.0f), 7.0f));
  };
  c.outlined(arrow, 4.0f, kInk, paint::flat(ui_kit::colors::kPrimary), around(tip + vec2(0.0f, 30.0f), {30.0f, 34.0f}));
  return c.picture();
}

engine::PicturePtr drawRestartButton() {
  const int width = static_cast<int>(1.2f * flappy_layout::kPixelsPerUnit);
  const int height = static_cast<int>(0.42f * flappy_layout::kPixelsPerUnit);
  paint::Canvas c(width, height);
  const vec2 half{width * 0.5f, height * 0.5f};
  // A soft shadow, the face with a lighter top half, and a thin dark rim.
  c.fill([=](vec2 p) { return paint::roundedBox(p, half + vec2(0.0f, 5.0f), half - 6.0f, 40.0f) - 3.0f; },
         vec4(0.0f, 0.0f, 0.0f, 0.3f));
  c.fill([=](vec2 p) { return paint::roundedBox(p, half, half - 8.0f, 38.0f); }, kInk);
  const vec4 face = ui_kit::colors::kPrimary;
  c.fill([=](vec2 p) { return paint::roundedBox(p, half, half - 12.0f, 34.0f); },
         paint::vertical(glm::mix(face, vec4(1.0f), 0.25f), face * vec4(0.9f, 0.85f, 0.8f, 1.0f), 12.0f,
                         static_cast<float>(height) - 12.0f));
  // The replay arrow at the left end: most of a ring with a head.
  const vec2 ring{70.0f, half.y};
  const auto replay = [=](vec2 p) {
    const vec2 q = p - ring;
    const float angle = std::atan2(q.y, q.x);
    const float band = std::abs(glm::length(q) - 24.0f) - 6.0f;
    const float open = angle > -1.4f && angle < -0.4f ? 8.0f : -1e9f;
    const vec2 head = ring + vec2(std::cos(-0.4f), std::sin(-0.4f)) * 24.0f;
    return paint::unite(std::max(band, open), paint::triangle(p, head + vec2(-14.0f, -10.0f), head + vec2(14.0f, -4.0f),
                                                              head + vec2(2.0f, 16.0f)));
  };
  c.fill(replay, ui_kit::colors::kOnPrimary, around(ring, vec2(40.0f)));
  return c.picture();
}

}  // namespace flappy_art
