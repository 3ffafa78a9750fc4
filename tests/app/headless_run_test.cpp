/*
 * Drives the game without a window and judges it by its exit status and the one-line JSON summary
 * on its output. The tests cover preferences given on the command line and kept in the data
 * directory, the repeatability of a run with the same seed and input, and the status for options
 * that are refused. Runs share state only through the data directory they are given, so a test
 * passes the same directory twice to check saving and a fresh one to rule it out.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;

// Throws when the output is not a single valid JSON document, which GoogleTest reports as a
// failure of the calling test.
nlohmann::json summaryOf(const GameRun& run) { return nlohmann::json::parse(run.out); }

TEST(HeadlessRun, PrintsOneLineSummaryWithPrefsWrittenFromTheCommandLine) {
  testing_support::TempDir dir;
  GameRun run = runGame("--headless --frames 30 --data-dir " + dir.path().string() +
                        " --pref CurrentLevelIndex=4 --pref=SoundCheck=1");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
  auto summary = summaryOf(run);
  EXPECT_EQ(summary["frames"], 30);
  EXPECT_TRUE(summary["scene"].is_string());
  EXPECT_TRUE(summary["time_scale"].is_number());
  // Given as "--pref CurrentLevelIndex=4", while SoundCheck came as "--pref=SoundCheck=1": in the
  // second spelling only the first equals sign ends the option's name.
  EXPECT_EQ(summary["prefs"]["CurrentLevelIndex"], 4);
  EXPECT_EQ(summary["prefs"]["SoundCheck"], 1);

  // The values were saved before the first scene: a second run finds them.
  auto again = summaryOf(runGame("--headless --frames 1 --data-dir " + dir.path().string()));
  // This run passes no --pref, so the 4 can only have come from the data directory.
  EXPECT_EQ(again["prefs"]["CurrentLevelIndex"], 4);
}

TEST(HeadlessRun, SameSeedAndInputEndInTheSameStateAndAnyChangeShowsInTheHash) {
  testing_support::TempDir dir;
  const std::string drag = (dir.path() / "drag.txt").string();
  // A quarter turn of the tower in the last frames, while the ball is in the air.
  std::ofstream(drag) << "236 pointer-down 400 1200\n+1 pointer-move 670 1200\n+1 pointer-up 670 1200\n";
  // Each call gets a new data directory, so preferences saved by one run cannot change the next;
  // only `args` differs between runs.
  const auto runWith = [&](const std::string& args) {
    testing_support::TempDir data;
    GameRun run = runGame("--headless --frames 240 --scene GameScene --data-dir " + data.path().string() + " " + args);
    EXPECT_EQ(run.status, 0) << args;
    return summaryOf(run);
  };
  const auto first = runWith("--seed 1234");
  const auto second = runWith("--seed 1234");
  EXPECT_EQ(first["state_hash"], second["state_hash"]);
  // Comparing the dumps covers every field of the summary, not just the hash.
  EXPECT_EQ(first.dump(), second.dump());

  EXPECT_NE(runWith("--seed 1235")["state_hash"], first["state_hash"]) << "another seed";
  const auto turned = runWith("--seed 1234 --input " + drag);
  EXPECT_NE(turned["state_hash"], first["state_hash"]) << "another input";
  // The turn comes too late to change the score, so the differing hash shows that it covers more
  // than the score.
  EXPECT_EQ(turned["score"], first["score"]);
}

TEST(HeadlessRun, BadOptionsExitWithStatusTwo) {
  // 2147483648 is one more than the largest 32-bit signed value, so it is refused rather than
  // wrapped to a negative number.
  for (const char* args : {"--frames -3", "--frames", "--seed x", "--platform ios", "--pref Key=1.5", "--pref =3",
                           "--pref SoundCheck=2147483648", "--bogus", "--scene NoSuchScene --headless",
                           "--device-language Klingon", "--bridge-fail 4", "--platform android --bridge-fail 8",
                           "--platform android --bridge-fail 11", "--platform android --bridge-fail x"}) {
    EXPECT_EQ(runGame(args).status, 2) << args;
  }
  GameRun help = runGame("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

}  // namespace
