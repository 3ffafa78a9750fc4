// The tower game's score and level caption stay readable over whatever passes under them: white
// letters inside a dark rim, over the pale sky, the pole's cap and the ball alike.

#include <gtest/gtest.h>

#include <string>

#include "tests/looks/drawn_picture.h"

namespace {

struct Box {
  const char* name;
  glm::vec2 min, max;
};

TEST(Hud, TheScoreAndTheLevelCaptionAreWhiteLettersInADarkRim) {
  // Where the HUD puts them: the caption above the progress bar, the score under it.
  const Box boxes[] = {{"level caption", {340.0f, 1460.0f}, {740.0f, 1520.0f}},
                       {"score", {190.0f, 1210.0f}, {890.0f, 1370.0f}}};
  for (const char* language : {"1", "4", "13"}) {
    const looks::Picture picture =
        looks::shoot(std::string("--scene GameScene --frames 20 --pref LanguageStats=") + language);
    ASSERT_EQ(picture.width, 1080);
    for (const Box& box : boxes) {
      SCOPED_TRACE(std::string(box.name) + ", language " + language);
      int letters = 0, rim = 0;
      for (float y = box.min.y; y < box.max.y; y += 1.0f) {
        for (float x = box.min.x; x < box.max.x; x += 1.0f) {
          const float l = looks::lightness(picture.at({x, y}));
          letters += l > 0.95f ? 1 : 0;
          rim += l < 0.2f ? 1 : 0;
        }
      }
      EXPECT_GT(letters, 100);
      // The rim runs around every letter: about as much of it as of the letters.
      EXPECT_GT(rim, letters / 2);
    }
  }
}

}  // namespace
