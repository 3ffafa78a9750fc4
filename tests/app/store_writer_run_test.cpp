// The store writer that the soak kills (--write-stores), run by the executable: what it leaves in
// the stores is what written_state.h says, it picks up where a kill left it, and it writes nothing
// without a signed-in player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "harness/store_writes/store_writer.h"
#include "harness/store_writes/written_state.h"
#include "platform/core/runtime.h"
#include "platform/online/achievement_store.h"
#include "platform/online/local_game_services.h"
#include "platform/prefs/preference_store.h"
#include "tests/support/game_process.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runGame;

// Starts the real executable on the given folder, so successive runs in one test share their
// stores. The frame limit ends a run whose writer fails to quit by itself.
testing_support::GameRun write(const testing_support::TempDir& dir, const std::string& args) {
  return runGame("--headless --frames 600 --data-dir " + dir.path().string() + " " + args);
}

// The lines of `err` that the writer logged, in order.
std::vector<std::string> writerLines(const std::string& err) {
  // A line counts once its newline is there; text after the last newline is ignored. Whatever the
  // logger puts before the tag is cut off with it, 14 being the length of "store writes: ".
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = err.substr(start, end - start);
    if (line.find("store writes: ") != std::string::npos)
      lines.push_back(line.substr(line.find("store writes: ") + 14));
  }
  return lines;
}

// Opens both stores anew from the folder, so it sees what was saved and not what a run held in
// memory. Preferences are compared key by key, and further keys go unnoticed; achievements are
// compared as a whole, so an extra one fails.
void expectStoresAtStep(const testing_support::TempDir& dir, std::int32_t step) {
  const engine::PreferenceStore prefs(dir.path());
  for (const auto& [key, value] : store_writes::preferencesAt(step)) EXPECT_EQ(prefs.getInt(key, 0), value) << key;
  const engine::AchievementStore achievements(dir.path());
  std::map<std::string, double> held;
  for (const auto& [id, entry] : achievements.entries()) held[id] = entry.progress;
  EXPECT_EQ(held, store_writes::achievementsAt(step));
}

TEST(StoreWriter, CountsUpToItsLastStepLoggingEverySaveThenQuits) {
  testing_support::TempDir dir;
  const auto run = write(dir, "--write-stores 4");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(writerLines(run.err),
            (std::vector<std::string>{"continuing from 0", "preferences saved 1", "achievements saved 1",
                                      "preferences saved 2", "achievements saved 2", "preferences saved 3",
                                      "achievements saved 3", "preferences saved 4", "achievements saved 4",
                                      "done at step 4"}));
  // The report on standard output gives the frames run; 600 there would mean that the limit ended
  // the run and not the writer.
  EXPECT_EQ(run.out.find("\"frames\":600"), std::string::npos) << "the run quit before its frame limit";
  expectStoresAtStep(dir, 4);
}

TEST(StoreWriter, AfterAKillBetweenItsTwoSavesTheNextRunReportsTheMissingAchievementFirst) {
  testing_support::TempDir dir;
  // Leaves both stores at step 3. The --pref words of the next run then set the three values of
  // step 4 (4, 8 and -4), which gives the state of a kill between the two saves: preferences at 4,
  // achievements at 3.
  ASSERT_EQ(write(dir, "--write-stores 3").status, 0);
  // The preferences of step 4 were saved, its achievement not.
  const auto run =
      write(dir, "--write-stores 5 --pref WriteCount=4 --pref WriteCountTwice=8 --pref WriteCountNegated=-4");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = writerLines(run.err);
  // Guards the indexing below. The order matters: achievement 4 has to be made up before step 5
  // begins, and the preferences of step 4 are not saved a second time.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "continuing from 4");
  EXPECT_EQ(lines[1], "achievements saved 4");
  EXPECT_EQ(lines[2], "preferences saved 5");
  expectStoresAtStep(dir, 5);
}

TEST(StoreWriter, WritesNothingWithoutASignedInPlayer) {
  testing_support::TempDir dir;
  const auto run = write(dir, "--write-stores 4 --signin fail");
  // A refused sign-in ends the writing but is no failure of the run, so the status is still 0.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("store writes: no player is signed in; nothing more is written"), std::string::npos)
      << run.err;
  // Asks for the key itself, because a stored 0 would look the same as no value when read with a
  // default.
  EXPECT_FALSE(engine::PreferenceStore(dir.path()).hasKey(store_writes::kCountKey));
  EXPECT_TRUE(engine::AchievementStore(dir.path()).entries().empty());
}

TEST(StoreWriter, AnAchievementThatCouldNotBeSavedIsLoggedAsNotSavedAndEndsTheWriting) {
  testing_support::TempDir dir;
  // Runs the writer inside the test, without the executable, so that the achievements' save can be
  // blocked after the services are installed.
  engine::Runtime runtime;
  runtime.services().own(std::make_unique<engine::PreferenceStore>(dir.path()));
  StoreWriter::install(runtime, 4);
  engine::LocalGameServices::install(runtime, {engine::SignInOutcome::Ok, 1, dir.path(), "Mina"});
  // A folder with something in it where the achievements go: their save cannot replace it.
  std::filesystem::create_directories(dir.path() / engine::AchievementStore::kFileName / "blocker");

  // Capturing starts after the install, yet "continuing from 0" is expected: the writer logs it
  // while frames run.
  testing_support::LogCapture log;
  // Frames are left over after the refusal, in which a writer that carried on would log step 2 of
  // its 4.
  for (int frame = 0; frame < 20; ++frame) runtime.runFrame(1.0f / 60.0f);
  std::string err;
  // writerLines needs a newline after the last line too.
  for (const std::string& line : log.lines()) err += line + "\n";
  EXPECT_EQ(writerLines(err),
            (std::vector<std::string>{"continuing from 0", "preferences saved 1",
                                      "achievements not saved 1: the report was refused; nothing more is written"}));
}

}  // namespace
