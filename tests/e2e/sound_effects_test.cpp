/*
 * Runs the game headless and reads the counts of sound effects from its JSON summary. One test
 * switches the sound off and on again through the buttons, the other starts with it off by a
 * preference, and the bounce count tells whether the effect was heard.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

nlohmann::json headlessRun(const testing_support::TempDir& dir, const std::string& args) {
  const testing_support::GameRun run =
      testing_support::runGame("--headless --data-dir " + (dir.path() / "data").string() + " " + args);
  EXPECT_EQ(run.status, 0);
  // With exceptions off, bad output gives a discarded value, on which contains is false, so the
  // callers' ASSERT fails instead of a throw.
  return nlohmann::json::parse(run.out, nullptr, false);
}

// Sound off in the game, out to the main menu, sound on there, and back into a game that runs
// long enough for the ball to land and bounce.
constexpr const char* kOffThenOnInTheMenu = R"(10 click PlayButton
+10 click PauseButton
+5 click SoundOnButton
+5 click MenuButton
+5 click MainMenuYesButton
+10 click SoundOffButton
+5 click PlayButton
)";

TEST(SoundEffects, TheSummaryCountsWhatThePlayerHears) {
  testing_support::TempDir dir;
  const std::string script = (dir.path() / "input.txt").string();
  std::ofstream(script) << kOffThenOnInTheMenu;
  // The script's steps fall on frames 10 to 50: sound off at 25, on at 45, and a new game at 50
  // with some 350 frames left.
  const nlohmann::json summary = headlessRun(dir, "--frames 400 --input " + script);
  ASSERT_TRUE(summary.contains("sounds")) << summary.dump();
  const nlohmann::json& sounds = summary["sounds"];
  for (const char* name : {"bounce", "game over", "win level", "whoosh"}) {
    ASSERT_TRUE(sounds.contains(name)) << name << " in " << sounds.dump();
    EXPECT_TRUE(sounds[name].is_number_integer()) << name;
  }
  EXPECT_EQ(summary["scene"], "GameScene");
  EXPECT_GT(sounds["bounce"].get<int>(), 0) << "the ball is heard again once the sound is back on";
}

TEST(SoundEffects, ARunWithTheSoundOffHearsNoEffect) {
  testing_support::TempDir dir;
  const nlohmann::json summary = headlessRun(dir, "--scene GameScene --frames 400 --pref SoundCheck=1");
  ASSERT_TRUE(summary.contains("sounds")) << summary.dump();
  // The count must stay at zero although the game runs for 400 frames.
  EXPECT_EQ(summary["sounds"]["bounce"], 0);
}

}  // namespace
