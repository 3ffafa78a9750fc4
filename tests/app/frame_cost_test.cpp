#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;

// A run that draws reports the cost of its drawn frames; the window stands on SDL's offscreen
// driver here, as the suite runs without a display.
TEST(FrameCost, DrawingRunsReportTheirFramesMedianAndNinetyNinthPercentile) {
  struct Case {
    const char* name;
    std::string args;
  };
  testing_support::TempDir dir;
  const std::string data = " --data-dir " + dir.path().string();
  const Case cases[] = {
      {"windowed game scene", "--scene GameScene --frames 12" + data},
      {"windowed main menu", "--scene MainScene --frames 12" + data},
      {"screenshot", "--scene GameScene --frames 3 --screenshot " + (dir.path() / "shot.png").string() + data},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun run = runGame(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);
    ASSERT_TRUE(summary.contains("frame_ms")) << run.out;
    const nlohmann::json& cost = summary["frame_ms"];
    ASSERT_TRUE(cost["median"].is_number());
    ASSERT_TRUE(cost["p99"].is_number());
    EXPECT_GT(cost["median"].get<double>(), 0.0);
    EXPECT_LE(cost["median"].get<double>(), cost["p99"].get<double>());
  }
}

// The menu stands still: its window draws the first frame and keeps it on screen; the game
// scene's ball bounces, and every frame is drawn. Asked to, the window draws every frame.
TEST(FrameCost, AWindowKeepsItsStillFramesOnScreen) {
  testing_support::TempDir dir;
  const std::string data = " --frames 30 --data-dir " + dir.path().string();
  const struct {
    const char* args;
    int kept;
  } cases[] = {{"--scene MainScene", 29}, {"--scene MainScene --draw-every-frame", 0}, {"--scene GameScene", 0}};
  for (const auto& c : cases) {
    const GameRun run = runGame(c.args + data);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out).value("frames_kept", -1), c.kept) << c.args;
  }
}

TEST(FrameCost, HeadlessRunsDrawNothingAndReportNoFrameCost) {
  testing_support::TempDir dir;
  const GameRun run = runGame("--headless --frames 2 --data-dir " + dir.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(nlohmann::json::parse(run.out).contains("frame_ms"));
}

}  // namespace
