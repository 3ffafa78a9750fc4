// Pipes with a rounded light from the left and a wider rim at the gap's end, and the floor: a
// grass edge over diagonal stripes of earth that repeat every 0.39 units.
#include <algorithm>
#include <cmath>

#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/art/paint.h"

namespace flappy_art {
namespace {

using glm::vec2;
using glm::vec4;

constexpr float kPixels = flappy_layout::kPixelsPerUnit;

// Across the pipe (0 at its left edge, 1 at its right) a cylinder lit from the upper left.
vec4 shadeAcross(const PipeColours& c, float u) {
  const float light = std::exp(-std::pow((u - 0.28f) / 0.13f, 2.0f));
  const float dark = std::clamp((u - 0.6f) / 0.4f, 0.0f, 1.0f);
  vec4 colour = glm::mix(c.base, c.dark, dark * dark);
  colour = glm::mix(colour, c.light, light * 0.85f);
  return colour;
}

// 1 on the first half of each stripe, 0 on the second, with edges smoothed over about a pixel
// (the stripes lean at 45 degrees, so `along` is x + y).
float stripeShare(float along, float stripe) {
  const float wave = std::sin(6.2831853f * along / stripe);
  return std::clamp(0.5f + wave * stripe / (6.2831853f * 1.4f), 0.0f, 1.0f);
}

// Dark edges a few pixels wide on both sides; `width` and `edge` in pixels.
vec4 withEdges(vec4 colour, const PipeColours& c, float x, float width, float edge) {
  return (x < edge || x > width - edge) ? c.edge : colour;
}

}  // namespace

PipeLook drawPipe(const PipeColours& colours) {
  PipeLook look;
  const int bodyWidth = static_cast<int>(flappy_layout::kPipeWidth * kPixels);
  paint::Canvas body(bodyWidth, 4);
  body.cover([&](vec2 p) {
    const float w = static_cast<float>(bodyWidth);
    return withEdges(shadeAcross(colours, p.x / w), colours, p.x, w, 5.0f);
  });
  look.body = body.picture();

  const float capW = flappy_layout::kCapWidth * kPixels;
  const float capH = flappy_layout::kCapHeight * kPixels;
  paint::Canvas cap(static_cast<int>(capW), static_cast<int>(capH));
  const vec2 centre(capW * 0.5f, capH * 0.5f);
  cap.fill([&](vec2 p) { return paint::roundedBox(p, centre, centre, 8.0f); }, colours.edge);
  cap.fill([&](vec2 p) { return paint::roundedBox(p, centre, centre - 5.0f, 4.0f); },
           [&](vec2 p) {
             vec4 colour = shadeAcross(colours, p.x / capW);
             // A lighter lip along the rim's upper edge, a shadow along its lower one.
             if (p.y < 14.0f) colour = glm::mix(colour, colours.light, 0.35f);
             if (p.y > capH - 14.0f) colour = glm::mix(colour, colours.dark, 0.35f);
             return colour;
           });
  look.cap = cap.picture();
  return look;
}

engine::PicturePtr drawFloorTile() {
  const int width = static_cast<int>(std::lround(flappy_layout::kFloorTile * kPixels));
  const int height = static_cast<int>(flappy_layout::kFloorDepth * kPixels);
  const float stripe = flappy_layout::kFloorStripe * kPixels;
  const float grass = 0.11f * kPixels;
  paint::Canvas c(width, height);
  c.cover([&](vec2 p) {
    const vec4 sand{0.87f, 0.84f, 0.58f, 1.0f};
    const vec4 sandDark{0.80f, 0.74f, 0.46f, 1.0f};
    if (p.y < grass) {
      // A bright blade-green band with a darker stripe pattern leaning the same way as the earth.
      const vec4 light{0.56f, 0.86f, 0.30f, 1.0f};
      const vec4 dark{0.44f, 0.74f, 0.22f, 1.0f};
      vec4 colour = glm::mix(dark, light, stripeShare(p.x + p.y, stripe));
      if (p.y < 5.0f) colour = {0.25f, 0.45f, 0.12f, 1.0f};
      if (p.y > grass - 6.0f) colour = glm::mix(colour, vec4(0.30f, 0.50f, 0.16f, 1.0f), 0.8f);
      return colour;
    }
    const vec4 colour = glm::mix(sandDark, sand, stripeShare(p.x + p.y, stripe));
    // The earth darkens a little with depth.
    return glm::mix(colour, vec4(0.66f, 0.56f, 0.34f, 1.0f),
                    std::clamp((p.y - grass) / (height - grass), 0.0f, 1.0f) * 0.5f);
  });
  return c.picture();
}

}  // namespace flappy_art
