// Confirming a language on a phone restarts the game through the alarm service: the process ends
// and a new one comes up in the chosen language.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/process_table.h"
#include "tests/support/temp_dir.h"

namespace {

// Keeps just the lines of the output that begin with '{' and parses each as one JSON document, so
// other log lines are passed over. The tests count the results to tell how many processes reported
// an end: two after a restart, one without. A line that starts with '{' but is not valid JSON
// makes parse throw, which fails the test.
std::vector<nlohmann::json> summaries(const std::string& out) {
  std::vector<nlohmann::json> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == '{') found.push_back(nlohmann::json::parse(line));
  }
  return found;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string chooseJapanese(const testing_support::TempDir& dir) {
  const auto path = dir.path() / "choose.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path is handed to the game.
  std::ofstream(path) << "5 click LanguageButton\n10 click Laguagebuttn2\n15 click LanguageYesButton\n";
  return path.string();
}

TEST(LanguageRestart, YesOnAPhoneComesBackInTheChosenLanguage) {
  testing_support::TempDir dir;
  const auto run = testing_support::runGame("--headless --platform android --frames 60 --data-dir " +
                                            dir.path().string() + " --input " + chooseJapanese(dir));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto found = summaries(run.out);
  ASSERT_EQ(found.size(), 2u) << run.out << run.err;
  const auto& ended = found[0];
  // The last click comes at frame 15, so a first process that counts all 60 frames was never ended
  // by it.
  EXPECT_LT(ended["frames"].get<int>(), 60) << "the first process ends at the kill";
  EXPECT_EQ(ended["prefs"]["LanguageStats"], 2);
  EXPECT_EQ(ended["prefs"]["LanguageCheck"], 1);
  // Dumped to one string so that a call can be found by its beginning, whatever arguments follow
  // the first.
  const auto calls = ended["bridge_calls"].dump();
  EXPECT_NE(calls.find("AlarmManager.set(1, "), std::string::npos);
  EXPECT_NE(calls.find("killProcess"), std::string::npos);
  // The release is logged last, after the kill, so the clean-up calls are expected on this path
  // too.
  EXPECT_EQ(ended["bridge_calls"].back(), "release Activity");
  EXPECT_NE(run.err.find("alarm_manager set time "), std::string::npos);

  const auto& again = found[1];
  EXPECT_EQ(again["frames"], 60);
  EXPECT_EQ(again["scene"], "MainScene");
  EXPECT_EQ(again["language"], "ja");
  EXPECT_EQ(again["labels"]["GameStartText"], "プレイ");
  EXPECT_EQ(again["disabled_buttons"], nlohmann::json::array({"Laguagebuttn2"}));
  EXPECT_EQ(again["prefs"]["LanguageCheck"], 1) << "the marker outlived the killed process";
}

// A phone's launcher starts the game afresh: in the main menu, with the store as the player left
// it, not with what the first start was told to store or where it was told to begin.
TEST(LanguageRestart, TheRelaunchStartsFreshInTheMainMenuAndKeepsTheConfirmedChoice) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "german.txt";
  std::ofstream(script) << "10 click PauseButton\n+10 click MenuButton\n+10 click MainMenuYesButton\n"
                           "+20 click LanguageButton\n+5 click Laguagebuttn7\n+5 click LanguageYesButton\n";
  const auto data = dir.path() / "data";
  const auto run = testing_support::runGame(
      "--headless --platform android --frames 120 --pref LanguageStats=3 --level 4 --scene GameScene --data-dir " +
      data.string() + " --input " + script.string());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto found = summaries(run.out);
  ASSERT_EQ(found.size(), 2u) << run.out << run.err;
  EXPECT_EQ(found[0]["prefs"]["LanguageStats"], 7) << "German was chosen and confirmed";

  const auto& again = found[1];
  EXPECT_EQ(again["scene"], "MainScene");
  EXPECT_EQ(again["language"], "de");
  EXPECT_EQ(again["prefs"]["LanguageStats"], 7);
  EXPECT_EQ(again["disabled_buttons"], nlohmann::json::array({"Laguagebuttn7"}));
  EXPECT_EQ(again["frames"], 120) << "the harness's frame limit goes on to the relaunched game";

  nlohmann::json saved;
  std::ifstream(data / "prefs.json") >> saved;
  EXPECT_EQ(saved.value("LanguageStats", -1), 7) << saved.dump();
}

// XDG_DATA_HOME for the processes the test starts, put back as it was afterwards.
class PlayersDataHome {
 public:
  explicit PlayersDataHome(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~PlayersDataHome() {
    if (old_)
      ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  PlayersDataHome(const PlayersDataHome&) = delete;
  PlayersDataHome& operator=(const PlayersDataHome&) = delete;

 private:
  std::optional<std::string> old_;
};

// A replay runs in a sandbox of its own: the restart it reaches ends it, and nothing it starts
// writes to the player's data folder.
TEST(LanguageRestart, AReplayEndsAtTheRestartAndLeavesThePlayersFolderAlone) {
  testing_support::TempDir dir;
  const auto recording = dir.path() / "restart.rec";
  const auto recorded = testing_support::runGame("--headless --platform android --frames 60 --data-dir " +
                                                 (dir.path() / "data").string() + " --record " + recording.string() +
                                                 " --input " + chooseJapanese(dir));
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_EQ(summaries(recorded.out).size(), 2u) << recorded.out << recorded.err;

  const auto playersHome = dir.path() / "home";
  std::filesystem::create_directory(playersHome);
  const PlayersDataHome home(playersHome);
  const auto replay = testing_support::runGame("--headless --input " + recording.string());
  ASSERT_EQ(replay.status, 0) << replay.err;
  const auto found = summaries(replay.out);
  ASSERT_FALSE(found.empty()) << replay.err;
  EXPECT_EQ(found.size(), 1u) << "only the replay's own summary" << replay.out;
  EXPECT_EQ(found[0]["prefs"]["LanguageStats"], 2);
  EXPECT_NE(replay.err.find("the replay ends at the restart"), std::string::npos) << replay.err;
  EXPECT_NE(replay.err.find("the replay ended in the recorded state"), std::string::npos) << replay.err;
  EXPECT_TRUE(std::filesystem::is_empty(playersHome)) << "the replay wrote into the player's data folder";
}

// With the activity refusing to finish, each confirmed choice sets the restart's alarm and the
// game goes on. The second alarm replaces the first, as on the phone: when the game ends, one
// launcher waits, and one game comes back. The game ends two frames after the second choice and
// tells the launcher so, so the relaunch happens however slowly this process closes down.
TEST(LanguageRestart, TwoConfirmedChoicesLeaveOneLauncherAndOneRelaunch) {
  testing_support::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const testing_support::KillLeftOvers cleanUp(data);
  const std::string script = (dir.path() / "twice.txt").string();
  std::ofstream(script) << "5 click LanguageButton\n10 click Laguagebuttn7\n15 click LanguageYesButton\n"
                           "20 click Laguagebuttn2\n25 click LanguageYesButton\n";
  const auto out = dir.path() / "out";
  const auto err = dir.path() / "err";
  const pid_t game = testing_support::startGame({"--headless", "--platform", "android", "--bridge-fail", "9",
                                                 "--frames", "27", "--data-dir", data, "--input", script},
                                                out, err);
  ASSERT_GT(game, 0);
  ASSERT_EQ(testing_support::waitForExit(game), 0) << readAll(err);
  // The launchers are copies of the first game, its command line and all; the relaunched game
  // has no script.
  EXPECT_LE(testing_support::processesWith({data, script}).size(), 1u) << "launchers left of this run";

  ASSERT_TRUE(testing_support::waitUntilNoneWith(data, std::chrono::seconds(30))) << readAll(err);
  const auto found = summaries(readAll(out));
  ASSERT_FALSE(found.empty()) << readAll(err);
  EXPECT_EQ(found[0]["prefs"]["LanguageStats"], 2);
  EXPECT_EQ(found.size(), 2u) << "the first game and one relaunch\n" << readAll(err);
  EXPECT_EQ(found.back()["language"], "ja");
  EXPECT_NE(readAll(err).find("gives way"), std::string::npos) << readAll(err);
}

TEST(LanguageRestart, AFailedStepLeavesTheGameRunningWithTheNumberSaved) {
  testing_support::TempDir dir;
  const auto run = testing_support::runGame("--headless --platform android --frames 60 --bridge-fail 4 --data-dir " +
                                            dir.path().string() + " --input " + chooseJapanese(dir));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto found = summaries(run.out);
  ASSERT_EQ(found.size(), 1u) << run.out;
  EXPECT_EQ(found[0]["frames"], 60);
  EXPECT_EQ(found[0]["prefs"]["LanguageStats"], 2);
  EXPECT_EQ(found[0]["bridge_calls"].back(), "release Activity");
  EXPECT_EQ(run.err.find("alarm_manager set time "), std::string::npos);
  // The next start of a scene fills its texts in the stored language.
  const auto next = summaries(testing_support::runGame("--headless --frames 5 --data-dir " + dir.path().string()).out);
  // This run gets the same data folder but no platform and no input script, so Japanese can only
  // come from the number saved by the run before.
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0]["language"], "ja");
}

}  // namespace
