#include "platform/app/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::fitCanvas;
using engine::sdl::windowToCanvas;

const glm::vec2 kCanvas{1080.0f, 1920.0f};

TEST(Letterbox, FitsThePortraitCanvasCentredInAnyWindow) {
  struct Case {
    glm::ivec2 drawable;
    glm::ivec4 viewport;
  };
  const Case cases[] = {
      {{1080, 1920}, {0, 0, 1080, 1920}},   // exact
      {{540, 960}, {0, 0, 540, 960}},       // same shape, smaller
      {{1920, 1080}, {656, 0, 608, 1080}},  // landscape: bars left and right
      {{1000, 1000}, {218, 0, 563, 1000}},  // square
      {{540, 1400}, {0, 220, 540, 960}},    // taller than the canvas: bars above and below
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fitCanvas(c.drawable, kCanvas).viewport, c.viewport) << c.drawable.x << "x" << c.drawable.y;
  }
  EXPECT_EQ(fitCanvas({0, 0}, kCanvas).viewport, glm::ivec4(0));
}

TEST(Letterbox, MapsWindowPointsToCanvasPixelsFromTheBottomLeft) {
  // A landscape window on a screen of density 2: 960x540 points, 1920x1080 pixels.
  const glm::ivec2 window{960, 540}, drawable{1920, 1080};
  const glm::vec2 topLeftOfCanvas = windowToCanvas({328.0f, 0.0f}, window, drawable, kCanvas);
  EXPECT_NEAR(topLeftOfCanvas.x, 0.0f, 1.0f);
  EXPECT_NEAR(topLeftOfCanvas.y, 1920.0f, 1.0f);
  const glm::vec2 middle = windowToCanvas({480.0f, 270.0f}, window, drawable, kCanvas);
  EXPECT_NEAR(middle.x, 540.0f, 2.0f);
  EXPECT_NEAR(middle.y, 960.0f, 2.0f);
  // A press on a bar lands on the canvas's nearest edge.
  const glm::vec2 onBar = windowToCanvas({10.0f, 540.0f}, window, drawable, kCanvas);
  EXPECT_EQ(onBar, glm::vec2(0.0f, 0.0f));
}

}  // namespace
