// The game services, the share button and the outside pages, run by the game itself from a
// scripted player.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

// Parses from the last line that opens with a brace, so log lines printed before the summary do no
// harm. If no newline stands before a brace, the text is read from its beginning. Output that is
// not JSON makes parse throw, which fails the test.
nlohmann::json lastSummary(const GameRun& run) {
  const auto start = run.out.rfind("\n{", run.out.size() - 2);
  return nlohmann::json::parse(run.out.substr(start == std::string::npos ? 0 : start + 1));
}

// The temporary stream is closed at the end of its statement, so the file is complete before the
// game reads it. A second call for the same folder replaces the first script.
std::string script(const TempDir& dir, const std::string& text) {
  const auto path = dir.path() / "input.txt";
  std::ofstream(path) << text;
  return path.string();
}

// Reads the identifier from the file in the run's data folder, so it can only be called once a
// game has run there; without the file, parse throws.
std::string storedPlayer(const TempDir& dir) {
  std::ifstream in(dir.path() / "games-player.json");
  return nlohmann::json::parse(in)["player_id"].get<std::string>();
}

const char* const kDeveloperPage = "https://store.example/store/apps/dev?id=5923418070261953304";

// Both platforms get the same script and must end in the same state. Only the way the shared text
// leaves the game differs: through the bridge on android, through the clipboard on desktop.
TEST(GameServicesRun, APlayerSignsOutAndInLooksAtTheAchievementsSharesAndReadsThePrivacyPolicy) {
  for (const char* platform : {"android", "desktop"}) {
    SCOPED_TRACE(platform);
    TempDir dir;
    // A plain number is the frame of the action, and "+1" counts from the line before, so the
    // pointer goes up at frame 26. That tap falls between opening the achievements and closing the
    // sign-in panel.
    const std::string input = script(dir,
                                     "5 click GamesButton\n"
                                     "10 click SignOutButton\n"
                                     "15 click SignInButton\n"
                                     "20 click AchievementsButton\n"
                                     "25 pointer-down 540 900\n"
                                     "+1 pointer-up 540 900\n"
                                     "30 click SignInCloseButton\n"
                                     "35 click ShareButton\n"
                                     "40 click PrivacyButton\n");
    const GameRun run = runGame(std::string("--headless --frames 50 --platform ") + platform + " --data-dir " +
                                dir.path().string() + " --input " + input);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = lastSummary(run);

    EXPECT_EQ(summary["signed_in"], true);
    const std::string status = summary["log_text"];
    // Only the beginning is compared: the identifier comes from the stored file, and the name
    // follows after the line break.
    EXPECT_TRUE(status.starts_with(storedPlayer(dir) + " \n ")) << status;
    EXPECT_EQ(summary["overlay"], nullptr);
    EXPECT_EQ(summary["panels"], nlohmann::json::array());
    EXPECT_EQ(summary["achievements"].size(), 5u);
    // Signing in and looking at the list must not unlock anything.
    for (const auto& [id, unlocked] : summary["achievements"].items()) EXPECT_EQ(unlocked, false) << id;
    // The list holds the privacy page alone, so sharing must not open the developer page as a side
    // effect.
    EXPECT_EQ(summary["opened_urls"], nlohmann::json::array({"https://ringfall.example/privacy.html"}));
    const std::string shared = std::string(kDeveloperPage) + "&showAllReviews=true";
    const auto calls = summary["bridge_calls"].get<std::vector<std::string>>();
    const auto called = [&](const std::string& call) {
      return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    if (std::string(platform) == "android") {
      EXPECT_EQ(summary["clipboard"], nullptr);
      EXPECT_TRUE(called("static android.content.Intent.createChooser(Intent, \"Share Via\")"));
      EXPECT_TRUE(called("call Intent.putExtra(\"android.intent.extra.TEXT\", \"" + shared + "\")"));
      // The release has to be the last call, so the Intent is not used after it is let go.
      EXPECT_EQ(calls.back(), "release android.content.Intent");
    } else {
      EXPECT_EQ(summary["clipboard"], shared);
      EXPECT_EQ(summary["bridge_calls"], nlohmann::json::array());
    }
    // What the player went through, in order.
    std::size_t at = 0;
    // Each search starts behind the previous hit, so the lines must come in this order, with
    // others allowed between them. The second "signed in" is therefore a new one, after the
    // sign-out.
    for (const char* line :
         {"games: signed in", "games: signed out", "games: signed in", "games: showing achievements",
          "games: closed achievements", "개인정보취급방침", "open url https://ringfall.example/privacy.html"}) {
      at = run.err.find(line, at);
      // Has to stop the test before the increment, which would wrap npos round to 0 and restart
      // the search at the top.
      ASSERT_NE(at, std::string::npos) << line << "\n" << run.err;
      ++at;
    }
  }
}

// Two processes share one data folder, so the second can know of the achievement only from what
// the first left on disk.
TEST(GameServicesRun, AnUnlockedAchievementIsThereAfterARestart) {
  TempDir dir;
  const std::string data = " --data-dir " + dir.path().string();
  const GameRun first = runGame("--headless --frames 20" + data + " --input " +
                                script(dir, "5 click GamesButton\n10 click UnlockAchievement3Button\n"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(lastSummary(first)["achievements"]["CgkIk5pZ9rEAIQAw"], true);

  const GameRun second = runGame("--headless --frames 5" + data);
  ASSERT_EQ(second.status, 0) << second.err;
  const auto summary = lastSummary(second);
  EXPECT_EQ(summary["achievements"]["CgkIk5pZ9rEAIQAw"], true);
  // A neighbouring achievement stays locked, which shows that the restart brings back the one
  // unlocked and not the whole set.
  EXPECT_EQ(summary["achievements"]["CgkIk5pZ9rEAIQAQ"], false);
  EXPECT_EQ(lastSummary(first)["log_text"], summary["log_text"]) << "the same player";
}

TEST(GameServicesRun, TheSignInOptionsDecideWhatThePanelShows) {
  struct Case {
    const char* options;
    bool signedIn;
    const char* status;  // null: the player's identifier and name
  };
  // With no options the sign-in succeeds. Failure and cancelling give the same text, and a delay
  // of 30 outlasts the 10 frames, so the panel still shows its state from before any answer.
  const Case cases[] = {
      {"", true, nullptr},
      {"--signin fail", false, "Google login False"},
      {"--signin cancel", false, "Google login False"},
      {"--signin-delay 30", false, "Not signed in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    TempDir dir;
    const GameRun run =
        runGame(std::string("--headless --frames 10 --data-dir ") + dir.path().string() + " " + c.options);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = lastSummary(run);
    EXPECT_EQ(summary["signed_in"], c.signedIn);
    if (c.status)
      EXPECT_EQ(summary["log_text"], c.status);
    else
      EXPECT_TRUE(summary["log_text"].get<std::string>().starts_with(storedPlayer(dir) + " \n "));
  }
}

// The help button is clicked after the refused share, and its open panel proves that the game
// still takes input.
TEST(GameServicesRun, AShareThatFailsOnThePhoneLeavesTheGameRunning) {
  TempDir dir;
  const GameRun run =
      runGame("--headless --frames 30 --platform android --bridge-fail share:8 --data-dir " + dir.path().string() +
              " --input " + script(dir, "5 click ShareButton\n10 click HelpButton\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto summary = lastSummary(run);
  const std::string calls = summary["bridge_calls"].dump();
  // dump() writes the quotes inside a string with a backslash, so the text searched for needs the
  // backslashes too.
  EXPECT_NE(calls.find("createChooser(Intent, \\\"Share Via\\\") failed: refused as asked"), std::string::npos)
      << calls;
  // The Intent is released on the failing path as well.
  EXPECT_EQ(summary["bridge_calls"].back(), "release android.content.Intent");
  EXPECT_EQ(summary["panels"], nlohmann::json::array({"HelpPanel"}));
}

}  // namespace
