// The ball-throw game run as a player runs it: the executable, headless or drawing offscreen.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "localization/csv_reader.h"
#include "localization/table_text.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the game as its own process on the ball-throw scene, with its data in the test's directory.
// A failed run gives a null value, and output that can't be parsed gives a discarded one instead
// of an exception, so callers check is_object() first.
nlohmann::json run(const testing_support::TempDir& dir, const std::string& args) {
  const testing_support::GameRun game =
      testing_support::runGame(args + " --scene Game --data-dir " + dir.path().string());
  EXPECT_EQ(game.status, 0) << game.err;
  return game.status == 0 ? nlohmann::json::parse(game.out, nullptr, false) : nlohmann::json();
}

TEST(ThrowRun, TheBotSwipesBallsIntoTheHoopThroughTheInput) {
  testing_support::TempDir dir;
  const nlohmann::json s = run(dir, "--headless --autoplay --frames 3600 --seed 5");
  // Has to stop the test here: `s` is const, and looking up a key in a const value that isn't an
  // object throws.
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["scene"], "Game");
  const nlohmann::json& t = s["throw"];
  ASSERT_TRUE(t.is_object()) << s.dump();
  EXPECT_GE(t["baskets"].get<int>(), 8) << "a basket every few seconds over a minute";
  // Score and baskets must agree, so nothing else may have added points during the run.
  EXPECT_EQ(t["score"], t["baskets"]);
  EXPECT_EQ(s["labels"]["ScoreText"], std::to_string(t["score"].get<int>()));
  // A minute of play would have used up the whole 60 s clock; more than 45 left means that the
  // last basket fell within the final 15 s.
  EXPECT_GT(t["timer"].get<double>(), 45.0) << "each basket set the clock back";
  EXPECT_EQ(s["sounds"]["basket"], t["baskets"]);
  // Misses are allowed, so there may be more throws than baskets.
  EXPECT_GE(s["sounds"]["throw"].get<int>(), t["baskets"].get<int>());
  EXPECT_EQ(s["sounds"]["time up"], 0);
  EXPECT_EQ(s["labels"]["BestText"], s["labels"]["ScoreText"]) << "the best on screen follows a new best";
}

TEST(ThrowRun, UntouchedTheClockRunsOutAndTheGameOverStoresTheBest) {
  testing_support::TempDir dir;
  // At 60 frames a second 3700 frames are about 61.7 s, just past the 60 s clock. The stored best
  // of 4 is there before the game starts.
  const nlohmann::json s = run(dir, "--headless --frames 3700 --pref BestScore=4");
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["time_scale"], 0.0);
  EXPECT_EQ(s["throw"]["score"], 0);
  EXPECT_LT(s["throw"]["timer"].get<double>(), 0.0);
  // A game without baskets must not lower the stored best.
  EXPECT_EQ(s["prefs"]["BestScore"], 4);
  EXPECT_EQ(s["labels"]["socreText2"], "0");
  EXPECT_EQ(s["labels"]["BestScoreText"], "4");
  // The clock stops slightly below zero, which rounds to "0".
  EXPECT_EQ(s["labels"]["TimerText"], "0");
  EXPECT_EQ(s["panels"], nlohmann::json::array({"GameOverPannel"}));
  EXPECT_EQ(s["sounds"]["time up"], 1) << "one buzzer however long the game over lasts";
}

TEST(ThrowRun, TheSummaryHasNoThrowOutsideItsScene) {
  testing_support::TempDir dir;
  // Calls runGame directly, because run() would add its own --scene Game.
  const testing_support::GameRun game =
      testing_support::runGame("--headless --frames 5 --scene GameScene --data-dir " + dir.path().string());
  ASSERT_EQ(game.status, 0);
  // The parsed value is not const, so a missing key reads as null too: "throw" may be null or
  // absent.
  EXPECT_TRUE(nlohmann::json::parse(game.out)["throw"].is_null());
}

TEST(ThrowRun, ItsWordsComeFromTheGameSceneTable) {
  testing_support::TempDir dir;
  // German is language 7.
  const nlohmann::json s = run(dir, "--headless --frames 5 --pref LanguageStats=7");
  ASSERT_TRUE(s.is_object());
  // The expected words are read from the table, so rewording a cell doesn't break the test, but
  // moving a row does.
  const CsvTable table = CSVReader::Read("localgameplay");
  const struct {
    const char* label;
    std::size_t row;
  } rows[] = {{"TimerTextCaption", 58}, {"ScoreTextCaption", 2},  {"BestTextCaption", 35},
              {"ThrowHintText", 57},    {"PauseTitle", 40},       {"ContinueButton text", 8},
              {"GameOverTitle", 13},    {"RetryButton text", 14}, {"GameOverMenuButton text", 6}};
  for (const auto& r : rows) {
    // The language code has to name the same language as the preference passed to the run.
    const TableText cell = tableText(table, r.row, "de");
    ASSERT_TRUE(cell) << cell.problem;
    EXPECT_EQ(s["labels"][r.label], *cell.text) << r.label;
    EXPECT_NE(s["labels"][r.label], "TIME") << r.label;
  }
}

// Canvas y counts up from the bottom while image rows count down from the top, so y is flipped:
// 390 in a height of 1920 is row 1529. Each pixel takes four bytes; alpha is dropped and the
// colours are scaled to 0..1. The point must lie inside the image.
glm::vec3 pixel(const std::vector<unsigned char>& rgba, int width, int height, glm::vec2 canvas) {
  const int x = static_cast<int>(canvas.x);
  const int y = height - 1 - static_cast<int>(canvas.y);
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
}

TEST(ThrowRun, TheScreenshotShowsTheBallBelowTheHoopAndTheBoard) {
  testing_support::TempDir dir;
  const std::string png = (dir.path() / "throw.png").string();
  // Without --headless, since the picture has to be drawn.
  const nlohmann::json s = run(dir, "--screenshot " + png + " --frames 30");
  ASSERT_TRUE(s.is_object());
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which pixel() depends on.
  unsigned char* data = stbi_load(png.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(data, nullptr);
  // Copied so that the decoder's buffer can be freed before any assertion returns early.
  const std::vector<unsigned char> rgba(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  // The sample points below are fixed positions on a 1080 by 1920 canvas, so another size would
  // make them meaningless.
  ASSERT_EQ(width, 1080);
  ASSERT_EQ(height, 1920);
  // The orange ball at the bottom in the middle, the white board higher up.
  const glm::vec3 ball = pixel(rgba, width, height, {540.0f, 390.0f});
  EXPECT_GT(ball.r, 0.6f);
  // Orange means strong red with blue at less than 40 percent of it.
  EXPECT_LT(ball.b, 0.4f * ball.r);
  const glm::vec3 board = pixel(rgba, width, height, {420.0f, 1010.0f});
  // The darkest channel has to pass 0.6, which a bright but coloured surface would fail.
  EXPECT_GT(glm::min(board.r, glm::min(board.g, board.b)), 0.6f) << board.r << " " << board.g << " " << board.b;
}

}  // namespace
