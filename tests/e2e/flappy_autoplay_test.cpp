// The flight played end to end by the executable: the bot through the input, the way in from the
// main menu, and what the summary tells of the flight.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the game headless on the folder's data and returns its summary. A failed exit is recorded
// but does not stop the test, and since parsing is told not to throw, output that is not JSON
// comes back as a discarded value, for which is_object() is false.
nlohmann::json play(const testing_support::TempDir& dir, const std::string& args) {
  const testing_support::GameRun run =
      testing_support::runGame("--headless --data-dir " + dir.path().string() + " " + args);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(FlappyAutoplay, TheBotTapsItsWayThroughTheGapsToARealScore) {
  testing_support::TempDir dir;
  const nlohmann::json s = play(dir, "--scene Flappy --autoplay --frames 3600 --seed 5");
  ASSERT_TRUE(s.is_object());
  const nlohmann::json& flight = s["flappy"];
  EXPECT_GE(flight["score"].get<int>(), 25) << s.dump();
  EXPECT_GT(flight["pipes_alive"].get<int>(), 0);
  // Every point was heard; every flap too, and there were several for each gap.
  EXPECT_GE(s["sounds"]["point"].get<int>(), flight["score"].get<int>());
  // The comparison is strict, so a score of 25 needs at least 51 flaps.
  EXPECT_GT(s["sounds"]["flap"].get<int>(), 2 * flight["score"].get<int>());
  EXPECT_EQ(s["scene"], "Flappy");
}

TEST(FlappyAutoplay, TheSameSeedFliesTheSameFlight) {
  // Each run gets a folder of its own, so nothing stored by one flight can influence the next.
  testing_support::TempDir a, b, c;
  const std::string args = "--scene Flappy --autoplay --frames 1500 --seed 21";
  const nlohmann::json first = play(a, args);
  const nlohmann::json second = play(b, args);
  EXPECT_EQ(first["state_hash"], second["state_hash"]);
  EXPECT_EQ(first["flappy"], second["flappy"]);
  const nlohmann::json other = play(c, "--scene Flappy --autoplay --frames 1500 --seed 22");
  // Guards against a hash that would be equal whatever the flight.
  EXPECT_NE(other["state_hash"], first["state_hash"]);
}

TEST(FlappyAutoplay, TheMenuLeadsIntoTheFlight) {
  testing_support::TempDir dir;
  std::ofstream script(dir.path() / "menu.txt");
  script << "10 click MoreGamesPanelButton\n20 click FlappyButton\n";
  // Closed before the game starts, so that the buffered text is on disk when the other process
  // reads it.
  script.close();
  // No scene is named, so the flight can only be reached through the two clicks, the first opening
  // the panel that holds the second's button.
  const nlohmann::json s = play(dir, "--autoplay --frames 1200 --seed 8 --input " + (dir.path() / "menu.txt").string());
  EXPECT_EQ(s["scene"], "Flappy");
  EXPECT_EQ(s["flappy"]["state"], "Playing");
  EXPECT_GT(s["flappy"]["score"].get<int>(), 0);
  EXPECT_EQ(s["labels"]["GetReadyText"], "Get ready!");
}

// The menu keeps the stopped time of a paused tower run; the flight started from there still flies.
TEST(FlappyAutoplay, AFlightAfterAPausedTowerRunIsNotFrozen) {
  testing_support::TempDir dir;
  std::ofstream script(dir.path() / "paused.txt");
  script << "10 click PauseButton\n+10 click MenuButton\n+10 click MainMenuYesButton\n"
            "+20 click MoreGamesPanelButton\n+10 click FlappyButton\n"
            "+30 pointer-down 540 1500\n+1 pointer-up 540 1500\n";
  script.close();
  const nlohmann::json s =
      play(dir, "--scene GameScene --frames 400 --seed 3 --input " + (dir.path() / "paused.txt").string());
  EXPECT_EQ(s["scene"], "Flappy");
  EXPECT_EQ(s["time_scale"], 1.0);
  // The tap started the run: the bird flew (and, untended, came down) while pipes came.
  EXPECT_NE(s["flappy"]["state"], "Intro") << s.dump();
  EXPECT_GT(s["flappy"]["pipes_alive"].get<int>(), 0);
}

TEST(FlappyAutoplay, TheSummaryHasNoFlightOutsideItsScene) {
  testing_support::TempDir dir;
  const nlohmann::json menu = play(dir, "--frames 5");
  EXPECT_TRUE(menu.contains("flappy"));
  EXPECT_TRUE(menu["flappy"].is_null());
  const nlohmann::json intro = play(dir, "--scene Flappy --frames 5");
  // Nobody taps without --autoplay, so the flight stays in its intro. Whole objects are compared,
  // so an extra key would fail as well.
  EXPECT_EQ(intro["flappy"], (nlohmann::json{{"state", "Intro"}, {"score", 0}, {"pipes_alive", 0}}));
  EXPECT_EQ(intro["sounds"], (nlohmann::json{{"flap", 0}, {"point", 0}, {"death", 0}}));
  EXPECT_EQ(intro["panels"], nlohmann::json::array({"IntroGUI"}));
}

}  // namespace
