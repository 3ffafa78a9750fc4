/*
 * Launches the game through runGame and parses the JSON summary it prints to check first_frame_ms.
 * A run with --screenshot must report a positive time in both scenes, while a headless run must
 * leave the key out altogether. Each run gets its own temporary data directory, so nothing saved
 * by one scene reaches the other.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;

// A screenshot run presents one frame, its last: the summary says when it came.
TEST(FirstFrame, ScreenshotRunsReportWhenTheirFrameWasDrawn) {
  for (const char* scene : {"MainScene", "GameScene"}) {
    SCOPED_TRACE(scene);
    testing_support::TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const GameRun run = runGame(std::string("--scene ") + scene + " --screenshot " + png + " --frames 2 --data-dir " +
                                dir.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);
    // Stops the test here if the key is missing, because operator[] on a const json object must
    // not be asked for an absent key.
    ASSERT_TRUE(summary.contains("first_frame_ms"));
    ASSERT_TRUE(summary["first_frame_ms"].is_number());
    EXPECT_GT(summary["first_frame_ms"].get<double>(), 0.0);
  }
}

TEST(FirstFrame, HeadlessRunsPresentNoFrame) {
  testing_support::TempDir dir;
  const GameRun run = runGame("--headless --frames 2 --data-dir " + dir.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(nlohmann::json::parse(run.out).contains("first_frame_ms"));
}

}  // namespace
