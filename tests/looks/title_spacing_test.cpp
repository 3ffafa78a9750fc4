// On the main menu the tagline stands under the title with a clear gap, also in scripts whose
// marks rise above the letters (Devanagari, Thai) right under the title's descender.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/looks/drawn_picture.h"

namespace {

// Rows of the canvas, top down, from the title's top to the tagline's bottom.
constexpr float kTop = 1660.0f, kBottom = 1300.0f;

TEST(MainMenu, TheTaglineKeepsAGapBelowTheTitle) {
  for (const char* language : {"1", "13", "26", "2", "4"}) {
    SCOPED_TRACE(std::string("language ") + language);
    const looks::Picture picture = looks::shoot(std::string("--frames 5 --pref LanguageStats=") + language);
    ASSERT_EQ(picture.width, 1080);
    const glm::vec3 background = picture.at({540.0f, kTop});
    const auto inked = [&](float y) {
      for (float x = 100.0f; x < 980.0f; x += 1.0f) {
        if (glm::distance(picture.at({x, y}), background) > 0.08f) return true;
      }
      return false;
    };
    // Down through the title, then the empty rows, then the tagline's first row of ink.
    float y = kTop;
    while (y > kBottom && !inked(y)) y -= 1.0f;
    const float titleTop = y;
    while (y > kBottom && inked(y)) y -= 1.0f;
    const float titleBottom = y;
    while (y > kBottom && !inked(y)) y -= 1.0f;
    const float taglineTop = y;
    EXPECT_GT(titleTop - titleBottom, 80.0f) << "the title";
    EXPECT_GT(taglineTop, kBottom) << "the tagline";
    EXPECT_GE(titleBottom - taglineTop, 16.0f) << "the gap under the title";
  }
}

}  // namespace
