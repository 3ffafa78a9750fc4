/*
 * Checks the size and line breaks that fitText chooses for a text in a box, and the smallest size
 * that shrinkFloor allows. The FitText tests run tables of requests built by spec and compare the
 * returned layout with the box. They also take shrinkFloor as the expected lower limit, so its own
 * test relies on fixed numbers instead.
 */
#include "platform/ui/label_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::FitSpec;
using engine::fitText;
using engine::shrinkFloor;

TEST(ShrinkFloor, SixtyPercentButNotBelowTwentyFourPixelsNorAboveTheSize) {
  struct Case {
    float size;
    float floor;
  };
  // Sixty percent of 150 is 90, and the 28.8 for 48 comes out as the whole pixel 29. For 30 it
  // would be 18, so 24 applies; 20 is already under 24 and stays as it is.
  const Case cases[] = {{150.0f, 90.0f}, {48.0f, 29.0f}, {40.0f, 24.0f}, {30.0f, 24.0f}, {20.0f, 20.0f}};
  for (const Case& c : cases) EXPECT_EQ(shrinkFloor(c.size), c.floor) << c.size;
}

FitSpec spec(float size, glm::vec2 box, bool wrap, bool shrink = true) {
  FitSpec s;
  s.fontSize = size;
  s.box = box;
  s.wrap = wrap;
  s.shrink = shrink;
  s.language = "de";
  return s;
}

// Wrapping comes first, shrinking only where wrapping cannot help, and never below the floor.
TEST(FitText, WrapsFirstShrinksWhereWrappingCannotHelpAndStopsAtTheFloor) {
  enum class Size { Own, Smaller, Floor };
  struct Case {
    const char* what;
    std::string text;
    FitSpec spec;
    Size size;
    bool fits;
    std::size_t minLines;
  };
  const std::string sentence = "Dreh den Turm, damit der Ball durch die Lücken fällt.";
  const Case cases[] = {
      {"a short caption", "Spielen", spec(64, {600, 200}, true), Size::Own, true, 1},
      {"a sentence on two lines", sentence, spec(48, {600, 300}, true), Size::Own, true, 2},
      {"a caption that may not wrap", "WEITERSPIELEN", spec(80, {500, 150}, false), Size::Smaller, true, 1},
      {"a word longer than the line shrinks, not cut", "Bestenlistenplatzierung", spec(48, {420, 300}, true),
       Size::Smaller, true, 1},
      {"too long even at the floor", sentence + " " + sentence + " " + sentence, spec(48, {600, 140}, true),
       Size::Floor, false, 2},
      {"a label that may not shrink", "WEITERSPIELEN", spec(80, {500, 150}, false, false), Size::Own, false, 1},
  };
  for (const Case& c : cases) {
    const engine::TextFit fit = fitText(c.text, c.spec);
    const float size = fit.layout.pixelSize;
    EXPECT_EQ(fit.fits, c.fits) << c.what;
    EXPECT_GE(fit.layout.lines.size(), c.minLines) << c.what;
    switch (c.size) {
      case Size::Own: EXPECT_EQ(size, c.spec.fontSize) << c.what; break;
      // Refitting one pixel larger with shrinking off shows whether that size fits by itself; with
      // shrinking on, fitText could go back down and report a fit.
      case Size::Smaller:
        EXPECT_LT(size, c.spec.fontSize) << c.what;
        EXPECT_GE(size, shrinkFloor(c.spec.fontSize)) << c.what;
        // The largest size that fits: one pixel more would not.
        EXPECT_FALSE(fitText(c.text, spec(size + 1.0f, c.spec.box, c.spec.wrap, false)).fits) << c.what;
        break;
      case Size::Floor: EXPECT_EQ(size, shrinkFloor(c.spec.fontSize)) << c.what; break;
    }
    // A text that does not fit may overflow its box, so the bounds are checked only for those that
    // do.
    if (fit.fits) {
      EXPECT_LE(fit.layout.width, c.spec.box.x + 0.5f) << c.what;
      EXPECT_LE(fit.layout.height, c.spec.box.y + 0.5f) << c.what;
      EXPECT_FALSE(fit.layout.cutWords) << c.what;
    }
  }
}

// A text keeps a fifth of its size clear on either side of its box: a title that would fill its
// box shrinks or wraps to keep that margin, and one that may do neither does not fit.
TEST(FitText, TextKeepsAFifthOfItsSizeClearOnEitherSide) {
  struct Case {
    const char* what;
    std::string text;
    FitSpec spec;
    bool fits;
  };
  FitSpec title = spec(120, {960, 170}, true);
  title.bold = true;
  title.language = "ru";
  // A box a hair wider than the title at its own size.
  FitSpec fixedTitle = title;
  fixedTitle.shrink = false;
  fixedTitle.wrap = false;
  // With wrapping and shrinking off, the first call measures the title at its full 120 px. The 4
  // px added are far less than the 48 px that two margins of 24 need, so the title cannot fit.
  fixedTitle.box.x = 0.0f;
  fixedTitle.box.x = fitText("Приготовьтесь!", fixedTitle).layout.width + 4.0f;
  FitSpec gameOver = spec(112, {820, 200}, true);
  gameOver.bold = true;
  gameOver.language = "ru";
  const Case cases[] = {
      {"a title that would fill its box", "Приготовьтесь!", title, true},
      {"a title on an end-of-game box", "ИГРА ОКОНЧЕНА", gameOver, true},
      {"a sentence wraps inside the margins", "Dreh den Turm, damit der Ball durch die Lücken fällt.",
       spec(48, {600, 300}, true), true},
      {"a title that may neither shrink nor wrap", "Приготовьтесь!", fixedTitle, false},
  };
  for (const Case& c : cases) {
    const engine::TextFit fit = fitText(c.text, c.spec);
    EXPECT_EQ(fit.fits, c.fits) << c.what;
    // The margin follows the size finally chosen, not the one asked for: 48 px gives 9.6, rounded
    // to 10, which leaves 580 of a 600 px box.
    const float margin = std::round(fit.layout.pixelSize / 5.0f);
    if (c.fits) {
      EXPECT_LE(fit.layout.width, c.spec.box.x - 2.0f * margin + 0.5f) << c.what;
    }
  }
}

}  // namespace
