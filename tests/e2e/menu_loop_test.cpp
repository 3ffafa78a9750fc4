/*
 * Runs the game executable headless on input scripts and judges it from outside, by its exit
 * status, the JSON summary on its standard output and the preferences file it leaves. One test
 * walks from the menu into a game, back and out through the exit question; the other hands over
 * scripts that must be refused with status 2. Each test has a temporary folder of its own, so no
 * saved preference passes from one to the other.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;

// Each script in a folder goes to the same input.txt, so a second call with the same folder
// replaces the first script.
std::string writeScript(const testing_support::TempDir& dir, const std::string& text) {
  const std::string path = (dir.path() / "input.txt").string();
  std::ofstream(path) << text;
  return path;
}

// The whole loop as a player walks it: into a game, away from the phone and back, on again,
// paused and out to the menu, sound off, through the help, and out through the exit question.
constexpr const char* kLoop = R"(# menu -> game, by a tap on the play button
10 pointer-down 540 820
+1 pointer-up 540 820
# the phone goes to sleep and wakes: the game waits behind the pause panel
+30 app-pause
+20 app-resume
+10 click ContinueButton
+30 click PauseButton
+10 click MenuButton
+10 click MainMenuYesButton
# back in the main menu
+20 click SoundOnButton
+10 click HelpButton
+10 click HelpRightButton
+10 click HelpCloseButton
+10 click ExitButton
+10 click ExitYesButton
)";

TEST(MenuLoop, PlaysFromTheMenuIntoAGameAndBackThenQuits) {
  testing_support::TempDir dir;
  const std::string script = writeScript(dir, kLoop);
  GameRun run = runGame("--headless --frames 2000 --input " + script + " --data-dir " + (dir.path() / "data").string());
  ASSERT_EQ(run.status, 0);
  const auto summary = nlohmann::json::parse(run.out);

  // A step with '+' counts from the step before it: 10, 11, 41, 61, 71 and so on up to the last
  // click at frame 191, far below the limit of 2000.
  EXPECT_LT(summary["frames"].get<int>(), 2000) << "the exit confirmation should have ended the run";
  EXPECT_EQ(summary["scene"], "MainScene");
  EXPECT_EQ(summary["panels"], nlohmann::json::array({"ExitPanel"}));
  // Leaving the game from its pause panel keeps the game's frozen time.
  EXPECT_EQ(summary["time_scale"], 0.0);

  const auto& top = summary["banners"]["top"];
  EXPECT_EQ(top["views"], 1);
  EXPECT_EQ(top["loads"], 1);
  EXPECT_EQ(top["shown"], false);
  const auto& middle = summary["banners"]["middle"];
  EXPECT_EQ(middle["views"], 1);
  EXPECT_EQ(middle["loads"], 3) << "resume, pause button and exit each load a fresh middle ad";
  EXPECT_EQ(middle["shown"], true);

  // 1 stands for sound off: the click on SoundOnButton is what switches it off.
  EXPECT_EQ(summary["prefs"]["SoundCheck"], 1);
  nlohmann::json saved;
  std::ifstream(dir.path() / "data" / "prefs.json") >> saved;
  // The default of -1 makes a missing key fail the comparison and print the file instead of
  // throwing.
  EXPECT_EQ(saved.value("SoundCheck", -1), 1) << saved.dump();
}

TEST(MenuLoop, ABadScriptStopsBeforeTheGameStarts) {
  testing_support::TempDir dir;
  // The second step's frame, 5, lies before the first one's, 10, and absolute frames may not run
  // backwards.
  const std::string script = writeScript(dir, "10 click PlayButton\n5 click PauseButton\n");
  EXPECT_EQ(runGame("--headless --input " + script + " --data-dir " + dir.path().string()).status, 2);
  EXPECT_EQ(runGame("--headless --input " + (dir.path() / "missing.txt").string()).status, 2);
}

}  // namespace
