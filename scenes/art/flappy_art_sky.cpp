// Three skies behind the flight, one picked for each scene life: day with a bank of clouds,
// dusk with a low sun, night with stars, a moon and lit windows. All share one skyline of
// buildings and bushes standing on the floor.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/art/paint.h"

namespace flappy_art {
namespace {

using glm::vec2;
using glm::vec4;
using paint::around;

// Half the view's resolution is plenty for soft shapes.
constexpr float kPixels = flappy_layout::kPixelsPerUnit * 0.5f;
// The picture is a little larger than the full view: 0.06 units in width, 0.1 in height. That
// leaves 0.03 and 0.05 over at each side when it is centred on the view.
constexpr float kWidthUnits = 2.0f * flappy_layout::kViewHalfWidth + 0.06f;
constexpr float kHeightUnits = 2.0f * flappy_layout::kViewHalfHeight + 0.1f;
constexpr int kWidth = static_cast<int>(kWidthUnits * kPixels);
constexpr int kHeight = static_cast<int>(kHeightUnits * kPixels);
// Picture rows of the floor's top edge and of the horizon behind the skyline.
constexpr float kGround = (kHeightUnits * 0.5f - flappy_layout::kFloorTop) * kPixels;

// drawSkies fills this by position. Most neighbours share a type, so reordering the fields would
// still compile and silently swap colours or flags.
struct SkyStyle {
  vec4 top;
  vec4 middle;
  vec4 horizon;
  vec4 cloud;
  vec4 building;
  vec4 window;
  // The chance, 0 to 1, that a window is lit.
  float windowsLit;
  vec4 bush;
  vec4 bushEdge;
  bool stars;
  bool moon;
  bool sun;
};

// The same numbers for every sky, so all three share the skyline.
class Dice {
 public:
  // The seed must not be zero: shifts and exclusive-ors of zero give zero, and every number after
  // it would be 0.
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  // A 32-bit xorshift step, scaled to 0 up to 0.99999, so 1 is never returned. Each call moves the
  // state on; adding or removing a call shifts every later number from the same Dice and changes
  // the drawing.
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 100000u) / 100000.0f;
  }
  float between(float a, float b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

// Top colour at row 0, middle colour at 55% of the way to the ground, horizon colour at the
// ground. At 77.5% the second blend is (0.775 - 0.55) / 0.45 = 0.5, halfway. The clamp holds the
// horizon colour for rows below the ground.
vec4 gradient(const SkyStyle& s, float y) {
  const float t = y / kGround;
  if (t < 0.55f) return glm::mix(s.top, s.middle, t / 0.55f);
  return glm::mix(s.middle, s.horizon, std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f));
}

void drawStars(paint::Canvas& c) {
  Dice dice(0xC0FFEEu);
  for (int i = 0; i < 140; ++i) {
    // The braces guarantee that x is drawn before y; as ordinary call arguments the order would be
    // up to the compiler, and the stars could differ between builds.
    const vec2 at{dice.between(0.0f, kWidth), dice.between(0.0f, kGround * 0.72f)};
    const float radius = dice.between(0.6f, 1.9f);
    const float glow = dice.between(0.45f, 1.0f);
    c.fill([=](vec2 p) { return paint::circle(p, at, radius); }, vec4(1.0f, 0.97f, 0.88f, glow),
           around(at, vec2(radius)));
  }
}

void drawMoon(paint::Canvas& c) {
  const vec2 at{kWidth * 0.76f, kHeight * 0.17f};
  c.fill([=](vec2 p) { return paint::circle(p, at, 80.0f); },
         [=](vec2 p) {
           // The halo fades with the square of the distance left to its rim: opacity 0.22 at the
           // centre, 0.055 at 40 pixels, 0 at 80. It reaches nothing exactly at the circle's edge,
           // so no rim shows.
           const float d = glm::length(p - at) / 80.0f;
           return vec4(0.8f, 0.85f, 1.0f, 0.22f * (1.0f - d) * (1.0f - d));
         },
         around(at, vec2(80.0f)));
  c.fill(
      [=](vec2 p) { return paint::cut(paint::circle(p, at, 36.0f), paint::circle(p, at + vec2(15.0f, -9.0f), 31.0f)); },
      vec4(0.99f, 0.96f, 0.84f, 1.0f), around(at, vec2(36.0f)));
}

void drawSun(paint::Canvas& c) {
  // The column scales with the picture, while the height is a fixed 330 rows above the ground, so
  // the sun keeps its place over the skyline.
  const vec2 at{kWidth * 0.68f, kGround - 330.0f};
  c.fill([=](vec2 p) { return paint::circle(p, at, 150.0f); },
         [=](vec2 p) {
           const float d = glm::length(p - at) / 150.0f;
           return vec4(1.0f, 0.86f, 0.55f, 0.45f * (1.0f - d) * (1.0f - d));
         },
         around(at, vec2(150.0f)));
  c.fill([=](vec2 p) { return paint::circle(p, at, 54.0f); }, vec4(1.0f, 0.93f, 0.68f, 1.0f), around(at, vec2(54.0f)));
}

// A bank of puffs low over the skyline and a few loose clouds higher up, each one shape, so that
// a see-through cloud does not darken where its puffs overlap.
void drawClouds(paint::Canvas& c, vec4 colour) {
  const auto puff = [](paint::Mask& mask, vec2 at, float radius) {
    mask.add([=](vec2 p) { return paint::circle(p, at, radius); }, around(at, vec2(radius)));
  };
  Dice dice(0xC10D5u);
  paint::Mask bank(kWidth, kHeight);
  // Neighbouring puffs always overlap: they are less than 48 pixels apart across and 36 in height,
  // at most 60 in all, while two of the smallest radii make 68.
  for (float x = -20.0f; x < kWidth + 40.0f; x += dice.between(26.0f, 48.0f)) {
    const vec2 at{x, kGround - 150.0f + dice.between(-18.0f, 18.0f)};
    puff(bank, at, dice.between(34.0f, 62.0f));
  }
  // Negative means inside, so this fills everything from 150 rows above the ground downwards and
  // gives the bank a solid base under its puffs.
  bank.add([](vec2 p) { return kGround - 150.0f - p.y; },
           {{0.0f, kGround - 152.0f}, {static_cast<float>(kWidth), kGround}});
  c.layer(bank, paint::flat(colour));
  paint::Mask loose(kWidth, kHeight);
  for (int i = 0; i < 3; ++i) {
    const vec2 at{dice.between(40.0f, kWidth - 40.0f), dice.between(kGround * 0.18f, kGround * 0.5f)};
    // Four puffs at -36, -12, 12 and 36 pixels from the cloud's centre, the second and fourth
    // raised by 12.
    for (int n = 0; n < 4; ++n)
      puff(loose, at + vec2((static_cast<float>(n) - 1.5f) * 24.0f, n % 2 == 0 ? 0.0f : -12.0f),
           dice.between(18.0f, 28.0f));
  }
  c.layer(loose, paint::flat(colour * vec4(1, 1, 1, 0.9f)));
}

void drawBuildings(paint::Canvas& c, const SkyStyle& s) {
  Dice dice(0xB1D5u);
  // Windows have their own Dice, so their number does not disturb the buildings' sizes. One number
  // is drawn per window whatever the style, which means a window lit at dusk (below 0.25) is also
  // lit at night (below 0.45).
  Dice lights(0x11647u);
  for (float x = -10.0f; x < kWidth;) {
    const float w = dice.between(46.0f, 86.0f);
    const float h = dice.between(60.0f, 170.0f);
    // The extra 4 sinks the foot of the building 4 rows below the ground line, and puts its roof
    // at kGround - h + 4.
    const vec2 centre{x + w * 0.5f, kGround - h * 0.5f + 4.0f};
    c.fill(
        [=](vec2 p) {
          return paint::roundedBox(p, centre, {w * 0.5f, h * 0.5f}, 3.0f);
        },
        s.building, around(centre, {w * 0.5f, h * 0.5f}));
    // Rows start 8 below the roof and stop 40 above the ground, where the bushes stand. A building
    // 60 high gets one row, one of 160 gets six.
    for (float wy = kGround - h + 12.0f; wy < kGround - 40.0f; wy += 18.0f) {
      for (float wx = x + 9.0f; wx < x + w - 12.0f; wx += 14.0f) {
        const bool lit = lights.next() < s.windowsLit;
        const vec2 at{wx + 3.0f, wy + 4.0f};
        const vec4 colour = lit ? s.window : glm::mix(s.building, s.window, 0.12f);
        c.fill([=](vec2 p) { return paint::roundedBox(p, at, {3.0f, 4.5f}, 1.0f); }, colour, around(at, {4.0f, 5.0f}));
      }
    }
    // A negative gap lets buildings overlap. The step is still at least 46 - 8 = 38, so the loop
    // always moves on and ends.
    x += w + dice.between(-8.0f, 10.0f);
  }
}

void drawBushes(paint::Canvas& c, const SkyStyle& s) {
  Dice dice(0xB05Au);
  // All rims go into one mask and all leaves into another, laid over it. Drawn bush by bush, each
  // rim would cut a dark line across its neighbour; this way the 3-pixel edge shows only along the
  // outer contour.
  paint::Mask edge(kWidth, kHeight);
  paint::Mask leaves(kWidth, kHeight);
  const paint::Area strip{{0.0f, kGround - 12.0f}, {static_cast<float>(kWidth), kGround + 4.0f}};
  for (float x = -20.0f; x < kWidth + 40.0f; x += 34.0f) {
    const float radius = dice.between(26.0f, 40.0f);
    const vec2 at{x, kGround - 14.0f};
    edge.add([=](vec2 p) { return paint::circle(p, at, radius + 3.0f); }, around(at, vec2(radius + 3.0f)));
    leaves.add([=](vec2 p) { return paint::circle(p, at, radius); }, around(at, vec2(radius)));
  }
  edge.add([](vec2 p) { return kGround - 13.0f - p.y; }, strip);
  leaves.add([](vec2 p) { return kGround - 10.0f - p.y; }, strip);
  c.layer(edge, paint::flat(s.bushEdge));
  c.layer(leaves, [&](vec2 p) {
    // Leaves are lighter towards the top: 1.15 times the bush colour 60 rows above the ground,
    // 1.075 times at 30 rows, the plain colour at the ground.
    return glm::mix(s.bush * vec4(1.15f, 1.15f, 1.15f, 1.0f), s.bush, (p.y - kGround + 60.0f) / 60.0f);
  });
}

// Paints from back to front. Clouds come after the stars, moon and sun, so a see-through cloud
// such as the night's, at 0.22 opacity, lets them shine through.
engine::PicturePtr drawSky(const SkyStyle& s) {
  paint::Canvas c(kWidth, kHeight);
  c.cover([&](vec2 p) { return gradient(s, p.y); });
  if (s.stars) drawStars(c);
  if (s.moon) drawMoon(c);
  if (s.sun) drawSun(c);
  drawClouds(c, s.cloud);
  drawBuildings(c, s);
  drawBushes(c, s);
  return c.picture();
}

}  // namespace

std::vector<engine::PicturePtr> drawSkies() {
  const SkyStyle day{{0.30f, 0.64f, 0.92f, 1.0f},
                     {0.52f, 0.80f, 0.97f, 1.0f},
                     {0.80f, 0.94f, 0.99f, 1.0f},
                     {1.0f, 1.0f, 1.0f, 0.96f},
                     {0.66f, 0.82f, 0.88f, 1.0f},
                     {0.86f, 0.95f, 0.98f, 1.0f},
                     0.0f,
                     {0.42f, 0.76f, 0.34f, 1.0f},
                     {0.26f, 0.52f, 0.22f, 1.0f},
                     false,
                     false,
                     false};
  const SkyStyle dusk{{0.22f, 0.18f, 0.44f, 1.0f},
                      {0.82f, 0.42f, 0.46f, 1.0f},
                      {1.0f, 0.74f, 0.46f, 1.0f},
                      {1.0f, 0.72f, 0.66f, 0.85f},
                      {0.40f, 0.27f, 0.45f, 1.0f},
                      {1.0f, 0.82f, 0.46f, 1.0f},
                      0.25f,
                      {0.27f, 0.33f, 0.30f, 1.0f},
                      {0.16f, 0.20f, 0.19f, 1.0f},
                      false,
                      false,
                      true};
  const SkyStyle night{{0.02f, 0.04f, 0.14f, 1.0f},
                       {0.06f, 0.11f, 0.28f, 1.0f},
                       {0.14f, 0.22f, 0.42f, 1.0f},
                       {0.55f, 0.62f, 0.85f, 0.22f},
                       {0.09f, 0.13f, 0.25f, 1.0f},
                       {1.0f, 0.86f, 0.42f, 1.0f},
                       0.45f,
                       {0.07f, 0.17f, 0.14f, 1.0f},
                       {0.03f, 0.08f, 0.07f, 1.0f},
                       true,
                       true,
                       false};
  // The order matches Art::skies: day, dusk, night. The three differ only in their styles, since
  // each call starts its Dice from the same seeds.
  return {drawSky(day), drawSky(dusk), drawSky(night)};
}

}  // namespace flappy_art
