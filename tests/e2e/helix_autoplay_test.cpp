/*
 * Plays the tower game from end to end in the executable and judges each run by its exit status,
 * its JSON summary and its standard error. play gives a run its data folder, and tests that hand
 * the same folder to two runs check what is stored between them. The frame limit is also tested
 * directly, through the option parser and headlessFrameLimit, without starting a process.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <vector>

#include "app/options.h"
#include "app/run_limit.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// The summary stays null unless the run exits with 0, so a test should check the status before
// reading from it.
struct HelixRun {
  int status = -1;
  nlohmann::json summary;
};

// Runs the game executable headless with the arguments and a fresh data folder of `dir`.
HelixRun play(const testing_support::TempDir& dir, const std::string& args) {
  const testing_support::GameRun game =
      testing_support::runGame("--headless --data-dir " + dir.path().string() + " " + args);
  HelixRun run{game.status, {}};
  // With exceptions turned off, broken output yields a discarded value instead of a throw.
  if (run.status == 0) run.summary = nlohmann::json::parse(game.out, nullptr, false);
  return run;
}

TEST(HelixAutoplay, PlaysThreeLevelsThroughTheInputAndStoresTheNextLevel) {
  testing_support::TempDir dir;
  const HelixRun run = play(dir, "--scene GameScene --autoplay --levels 3 --seed 11");
  ASSERT_EQ(run.status, 0);
  const nlohmann::json& s = run.summary;
  EXPECT_EQ(s["levels_completed"], 3);
  // The folder is new, so play begins at level 1, and three completed levels lead to level 4.
  EXPECT_EQ(s["level"], 4);
  EXPECT_EQ(s["prefs"]["CurrentLevelIndex"], 4) << "stored by the level run on each Fire1";
  EXPECT_EQ(s["scene"], "GameScene");
  EXPECT_EQ(s["score"], 0) << "the run ends as level 4 starts";
  // A lost run is what writes "score", so the tally and the store agree on whether one happened.
  EXPECT_EQ(s["prefs"].contains("score"), s["runs_lost"].get<int>() > 0) << s.dump();
  // A store without "bestscore" counts as 0, so the check also holds for a run that never wrote
  // one.
  EXPECT_EQ(s["best_score"], s["prefs"].value("bestscore", 0));
  // 30 * 60 * 60 is 108000 frames, the cap for a single level. Three levels would be allowed
  // 324000, so this bound is stricter than the run's own.
  EXPECT_LT(s["frames"].get<int>(), 30 * 60 * 60) << "ended by the level count, not the frame cap";

  // The next start plays on from there.
  const HelixRun again = play(dir, "--scene GameScene --autoplay --levels 1 --seed 11");
  ASSERT_EQ(again.status, 0);
  // The second run uses the same folder: it starts from the stored 4, completes one level and
  // stores 5.
  EXPECT_EQ(again.summary["prefs"]["CurrentLevelIndex"], 5);
}

// Started in the main menu, the bot taps PLAY as a player would and plays its level.
TEST(HelixAutoplay, FromTheMainMenuTheBotTapsPlay) {
  testing_support::TempDir dir;
  const testing_support::GameRun run =
      testing_support::runGame("--headless --autoplay --levels 1 --seed 4 --data-dir " + dir.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json s = nlohmann::json::parse(run.out);
  EXPECT_EQ(s["scene"], "GameScene");
  EXPECT_EQ(s["levels_completed"], 1);
  EXPECT_NE(run.err.find("autoplay: tapping PLAY in the main menu"), std::string::npos) << run.err;
  // The run must end by its level count; a bot stuck in the menu would run into the limit and
  // leave this text.
  EXPECT_EQ(run.err.find("time limit"), std::string::npos) << run.err;
}

TEST(HelixAutoplay, TheSameSeedPlaysTheSameGame) {
  // Separate folders keep the runs apart. In a shared one, the second would start from what the
  // first had stored.
  testing_support::TempDir a, b;
  const std::string args = "--scene GameScene --autoplay --level 7 --frames 2400 --seed 99";
  const HelixRun first = play(a, args);
  const HelixRun second = play(b, args);
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(first.summary["state_hash"], second.summary["state_hash"]);
  // The whole summary is compared, so nothing it tells of such a run may depend on the wall clock.
  EXPECT_EQ(first.summary.dump(), second.summary.dump());

  testing_support::TempDir c;
  const HelixRun other = play(c, "--scene GameScene --autoplay --level 7 --frames 2400 --seed 100");
  ASSERT_EQ(other.status, 0);
  EXPECT_NE(other.summary["state_hash"], first.summary["state_hash"]) << "another seed, another game";
}

// The level count ends the run before any limit; the bot's limit grows with the levels asked for,
// so 70 levels may take far more than the 30 minutes a single level gets.
TEST(HelixAutoplay, ALevelCountEndsTheRunWithoutTheTimeLimit) {
  testing_support::TempDir dir;
  const testing_support::GameRun run = testing_support::runGame(
      "--headless --scene GameScene --autoplay --levels 3 --seed 1 --data-dir " + dir.path().string());
  ASSERT_EQ(run.status, 0);
  const nlohmann::json s = nlohmann::json::parse(run.out);
  EXPECT_EQ(s["levels_completed"], 3);
  EXPECT_EQ(run.err.find("time limit"), std::string::npos) << run.err;
}

TEST(HelixAutoplay, TheFrameLimitFollowsTheOptions) {
  struct Case {
    const char* args;
    std::int64_t frames;
  };
  // One level is worth 108000 frames, so 70 levels give 7560000. A count of 0 gets the limit of a
  // single level, and --frames wins over the level count. The largest count would overflow the
  // product, so the result is held at the 64-bit maximum.
  const Case cases[] = {
      {"--headless", 600},
      {"--headless --frames 40", 40},
      {"--headless --autoplay", 30 * 60 * 60},
      {"--headless --autoplay --levels 70", 70LL * 30 * 60 * 60},
      {"--headless --autoplay --levels 0", 30 * 60 * 60},
      {"--headless --autoplay --levels 5 --frames 900", 900},
      {"--headless --autoplay --levels 9223372036854775807", std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"ringfall"};
    std::istringstream in(c.args);
    for (std::string w; in >> w;) words.push_back(w);
    // These pointers lead into the strings of words, so they are gathered only after the last word
    // is added; growing that vector could move the strings.
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    const ParseResult parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
    // Ends the test on refused options, since the next line dereferences them.
    ASSERT_TRUE(parsed.options) << c.args << ": " << parsed.error;
    EXPECT_EQ(headlessFrameLimit(*parsed.options), c.frames) << c.args;
  }
}

struct LimitedRun {
  const char* name;
  const char* args;
  std::int64_t frames;
};
// GoogleTest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const LimitedRun& c, std::ostream* out) { *out << c.name; }

class TimeLimitedRun : public testing::TestWithParam<LimitedRun> {};

TEST_P(TimeLimitedRun, SaysOnStandardErrorThatTheTimeLimitEndedIt) {
  testing_support::TempDir dir;
  const testing_support::GameRun run = testing_support::runGame(
      std::string("--headless --scene GameScene --seed 1 --data-dir ") + dir.path().string() + " " + GetParam().args);
  ASSERT_EQ(run.status, 0);
  // The frame count of the summary and the number in the message must both equal the limit, so the
  // run goes right up to it and no further.
  EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], GetParam().frames);
  EXPECT_NE(run.err.find("time limit of " + std::to_string(GetParam().frames) + " frames"), std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimitedRun,
                         testing::Values(LimitedRun{"LevelsCutShort", "--autoplay --levels 5 --frames 900", 900},
                                         LimitedRun{"PlainRun", "--frames 40", 40}),
                         [](const testing::TestParamInfo<LimitedRun>& info) { return std::string(info.param.name); });

TEST(HelixAutoplay, BounceTurnScenarioTimesItsFramesOnTheTopRing) {
  testing_support::TempDir dir;
  const HelixRun run = play(dir, "--scenario bounce-turn --level 100 --frames 240");
  ASSERT_EQ(run.status, 0);
  const nlohmann::json& s = run.summary;
  EXPECT_EQ(s["frames"], 240);
  EXPECT_EQ(s["scene"], "GameScene");
  EXPECT_EQ(s["level"], 100);
  EXPECT_GT(s["wall_s"].get<double>(), 0.0);
  // The summary's two timings must agree: 0.24 s over 240 frames is 1000 microseconds a frame.
  EXPECT_NEAR(s["us_per_frame"].get<double>(), s["wall_s"].get<double>() * 1e6 / 240.0, 1e-6);
  // The ball only bounced: no ring passed, nothing lost or completed.
  EXPECT_EQ(s["score"], 0);
  EXPECT_EQ(s["levels_completed"], 0);
  EXPECT_EQ(s["runs_lost"], 0);
  EXPECT_EQ(s["time_scale"], 1.0);
}

// Stored levels at the edges of the 32-bit range play, end and store as they should.
struct StoredLevel {
  std::int64_t stored;
  const char* args;
  std::int64_t storedAfter;
};

class HostileLevelRun : public testing::TestWithParam<StoredLevel> {};

TEST_P(HostileLevelRun, PlaysAndLeavesASaneStoredLevel) {
  const StoredLevel& c = GetParam();
  testing_support::TempDir dir;
  const HelixRun run =
      play(dir, "--scene GameScene --autoplay --seed 3 --level " + std::to_string(c.stored) + " " + c.args);
  // A run that did not exit with 0 has no summary, so the checks below depend on this one.
  ASSERT_EQ(run.status, 0) << "no crash, no hang";
  EXPECT_EQ(run.summary["prefs"]["CurrentLevelIndex"], c.storedAfter);
  EXPECT_EQ(run.summary["level"], c.storedAfter);
}

// Kept in 64 bits so that negating the lowest level for its test name cannot overflow: 2147483648
// does not fit in 32.
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Completing a level adds one even below zero, so -5 becomes -4 and 0 becomes 1. The two highest
// levels run for 600 frames and must be left as they were; one more than kMax would not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(Levels, HostileLevelRun,
                         testing::Values(StoredLevel{kMin, "--levels 1", kMin + 1}, StoredLevel{-5, "--levels 1", -4},
                                         StoredLevel{0, "--levels 1", 1},
                                         StoredLevel{2000000000, "--frames 600", 2000000000},
                                         StoredLevel{kMax, "--frames 600", kMax}),
                         [](const testing::TestParamInfo<StoredLevel>& info) {
                           // Test names may hold only letters, digits and underscores, so the sign
                           // is spelled out: -5 becomes "minus5" and 0 becomes "level0".
                           const std::int64_t level = info.param.stored;
                           return (level < 0 ? "minus" : "level") + std::to_string(level < 0 ? -level : level);
                         });

TEST(HelixAutoplay, OptionsThatDoNotFitAreRefused) {
  testing_support::TempDir dir;
  for (const char* args : {"--levels 3", "--autoplay --levels -1", "--scenario spin",
                           "--scenario bounce-turn --autoplay", "--level 2147483648", "--level x"}) {
    // Status 2 sets refused options apart from a run that started. The level 2147483648 is one
    // past the 32-bit maximum, and bounce-turn is refused only because --autoplay stands beside
    // it.
    EXPECT_EQ(play(dir, args).status, 2) << args;
  }
}

}  // namespace
