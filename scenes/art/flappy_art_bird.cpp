// The bird: a round yellow body facing right, a big eye, an orange beak, a blush, a tail and a
// wing drawn in three beats (up, level, down).
#include <cmath>

#include "scenes/art/flappy_art.h"
#include "scenes/art/paint.h"

namespace flappy_art {
namespace {

using glm::vec2;
using glm::vec4;
using paint::around;

constexpr int kWidth = 192;
constexpr int kHeight = 144;
constexpr float kOutline = 5.0f;
constexpr vec4 kInk{0.22f, 0.12f, 0.05f, 1.0f};

constexpr vec2 kBody{92.0f, 76.0f};
constexpr vec2 kBodyRadii{60.0f, 50.0f};

// Three feathers fan out to the left from (34, 76). Rows count downwards, so angle 0 puts a
// feather's centre at (10, 76) and 0.45 puts it lower, near (12, 86). The ellipse is tilted by the
// opposite angle to keep its long axis on the line from that point.
void drawTail(paint::Canvas& c) {
  const vec4 feather{0.96f, 0.62f, 0.12f, 1.0f};
  for (float angle : {-0.45f, 0.0f, 0.45f}) {
    const vec2 tip = vec2(34.0f, 76.0f) + vec2(-std::cos(angle), std::sin(angle)) * 24.0f;
    c.outlined(
        [=](vec2 p) {
          return paint::ellipse(p, tip, {20.0f, 9.0f}, -angle);
        },
        kOutline, kInk, paint::flat(feather), around(tip, {22.0f, 22.0f}));
  }
}

void drawBody(paint::Canvas& c) {
  const auto body = [](vec2 p) { return paint::ellipse(p, kBody, kBodyRadii); };
  const vec4 top{1.0f, 0.80f, 0.16f, 1.0f};
  const vec4 bottom{1.0f, 0.66f, 0.10f, 1.0f};
  c.outlined(body, kOutline, kInk, paint::vertical(top, bottom, 30.0f, 125.0f), around(kBody, kBodyRadii));
  // A pale belly and a soft sheen on the crown give the body its roundness.
  const vec2 belly{84.0f, 100.0f};
  c.fill(
      [=](vec2 p) {
        return paint::cut(paint::ellipse(p, belly, {44.0f, 24.0f}), body(p) + 3.0f);
      },
      vec4(1.0f, 0.94f, 0.66f, 1.0f), around(belly, {46.0f, 26.0f}));
  const vec2 sheen{74.0f, 44.0f};
  c.fill(
      [=](vec2 p) {
        return paint::ellipse(p, sheen, {22.0f, 9.0f}, -0.25f);
      },
      vec4(1.0f, 0.97f, 0.8f, 0.7f), around(sheen, {24.0f, 24.0f}));
}

void drawFace(paint::Canvas& c) {
  const vec2 eye{124.0f, 56.0f};
  c.outlined([=](vec2 p) { return paint::circle(p, eye, 20.0f); }, 4.0f, kInk, paint::flat(vec4(1.0f)),
             around(eye, {24.0f, 24.0f}));
  // The pupil sits 7 pixels right of the eye's centre, which turns the gaze forward. It stays
  // inside the white: 7.1 + 9.5 is under the radius of 20.
  const vec2 pupil{131.0f, 57.0f};
  c.fill([=](vec2 p) { return paint::circle(p, pupil, 9.5f); }, kInk, around(pupil, {10.0f, 10.0f}));
  // The glint is 5 pixels off the pupil's centre with a radius of 3.2, so it fits within the pupil
  // and can use the same area.
  c.fill([=](vec2 p) { return paint::circle(p, pupil + vec2(3.0f, -4.0f), 3.2f); }, vec4(1.0f),
         around(pupil, {10.0f, 10.0f}));
  const vec2 blush{112.0f, 90.0f};
  c.fill(
      [=](vec2 p) {
        return paint::ellipse(p, blush, {11.0f, 7.0f});
      },
      vec4(1.0f, 0.45f, 0.42f, 0.55f), around(blush, {12.0f, 12.0f}));
  // Both halves of the beak start at x = 135 and overlap by a row or so. The lower one is drawn
  // first so that the upper one's rim closes over it.
  const vec2 upper{160.0f, 80.0f};
  const vec2 lower{154.0f, 95.0f};
  c.outlined(
      [=](vec2 p) {
        return paint::roundedBox(p, lower, {19.0f, 7.0f}, 7.0f);
      },
      4.0f, kInk, paint::flat(vec4(0.93f, 0.36f, 0.08f, 1.0f)), around(lower, {22.0f, 12.0f}));
  c.outlined(
      [=](vec2 p) {
        return paint::roundedBox(p, upper, {25.0f, 9.0f}, 9.0f);
      },
      4.0f, kInk, paint::flat(vec4(1.0f, 0.52f, 0.12f, 1.0f)), around(upper, {28.0f, 14.0f}));
}

// The wing hangs from the shoulder and swings about it: up is turned back and raised.
void drawWing(paint::Canvas& c, float swing) {
  const vec2 shoulder{72.0f, 78.0f};
  // A swing of 0 puts the wing's centre at (52, 78); -0.75 raises it to about (57, 64) and 0.7
  // lowers it to about (57, 91). The distance to the shoulder stays 20 pixels.
  const vec2 along = vec2(-std::cos(swing), std::sin(swing));
  const vec2 centre = shoulder + along * 20.0f;
  const float angle = -swing;
  c.outlined(
      [=](vec2 p) {
        return paint::ellipse(p, centre, {30.0f, 17.0f}, angle);
      },
      kOutline, kInk,
      paint::vertical({1.0f, 0.98f, 0.88f, 1.0f}, {0.98f, 0.86f, 0.55f, 1.0f}, centre.y - 20.0f, centre.y + 20.0f),
      around(centre, {34.0f, 34.0f}));
}

// Later parts paint over earlier ones: the body covers the feathers where they meet, and the wing
// lies on top. Only the wing depends on swing, so the rest stays still between frames.
engine::PicturePtr drawFrame(float swing) {
  paint::Canvas c(kWidth, kHeight);
  drawTail(c);
  drawBody(c);
  drawFace(c);
  drawWing(c, swing);
  return c.picture();
}

}  // namespace

// The order is the one Art::bird promises: up, level, down. A negative swing raises the wing.
std::vector<engine::PicturePtr> drawBird() { return {drawFrame(-0.75f), drawFrame(0.0f), drawFrame(0.7f)}; }

}  // namespace flappy_art
