/*
 * Checks that achievement progress survives a restart, a damaged file and a killed process. The
 * first two tests reopen the store on the same folder and look at its entries. The kill test forks
 * a child that saves without pause, kills it at a random moment and inspects what is on disk, 80
 * times in the same folder, so each child continues from the state its predecessor left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "platform/online/achievement_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::AchievementStore;
namespace fs = std::filesystem;

int filesStartingWith(const fs::path& dir, const std::string& prefix) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) count += entry.path().filename().string().starts_with(prefix);
  return count;
}

// The inner block destroys the first store before the second one opens the folder, so the entries
// can only come from disk. Progress is held within 0 to 100: 180 becomes 100 and unlocks, and -5
// becomes 0 but still makes an entry.
TEST(AchievementStore, ReportsOutliveTheStoreAndProgressNeverGoesBack) {
  testing_support::TempDir dir;
  {
    AchievementStore store(dir.path());
    store.record("A", 40.0);
    store.record("A", 10.0);
    store.record("B", 100.0);
    store.record("B", 0.0);
    store.record("C", 180.0);
    store.record("D", -5.0);
  }
  testing_support::LogCapture log;
  AchievementStore again(dir.path());
  // Opening an intact file must log nothing; the kill test relies on this to recognise damage.
  EXPECT_TRUE(log.lines().empty());
  struct Case {
    const char* id;
    double progress;
    bool unlocked;
  };
  for (const Case& c :
       {Case{"A", 40.0, false}, Case{"B", 100.0, true}, Case{"C", 100.0, true}, Case{"D", 0.0, false}}) {
    ASSERT_TRUE(again.entries().contains(c.id)) << c.id;
    EXPECT_EQ(again.entries().at(c.id).progress, c.progress) << c.id;
    EXPECT_EQ(again.entries().at(c.id).unlocked, c.unlocked) << c.id;
  }
}

TEST(AchievementStore, AFileThatCannotBeReadIsKeptAsideAndNothingIsUnlocked) {
  // Some of these are not valid JSON and others are valid with the wrong shape: a list for an
  // object, a string for a number, progress above 100, a missing field, or the same achievement
  // twice. One bad entry rejects the whole file.
  const char* const damaged[] = {
      "",
      "{\"achievements\": {\"A\": {\"progress\": 100, \"unlocked\": tru",
      "[]",
      "{\"achievements\": []}",
      "{\"achievements\": {\"A\": {\"progress\": \"100\", \"unlocked\": true}}}",
      "{\"achievements\": {\"A\": {\"progress\": 150, \"unlocked\": true}}}",
      "{\"achievements\": {\"A\": {\"progress\": 100}}}",
      "{\"achievements\": {\"A\": {\"progress\": 10, \"unlocked\": false}, \"A\": {\"progress\": 5, \"unlocked\": "
      "false}}}",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    testing_support::TempDir dir;
    std::ofstream(dir.path() / AchievementStore::kFileName) << text;
    testing_support::LogCapture log;
    AchievementStore store(dir.path());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(log.contains("cannot be read"));
    EXPECT_EQ(filesStartingWith(dir.path(), std::string(AchievementStore::kFileName) + ".corrupt-"), 1);
    store.record("A", 100.0);
    EXPECT_TRUE(AchievementStore(dir.path()).entries().at("A").unlocked) << "a fresh file replaces it";
  }
}

// Child side: reports every achievement at the same rising progress and saves, telling the
// parent of each save, until it is killed.
[[noreturn]] void reportUntilKilled(const fs::path& dir, int reportFd) {
  AchievementStore store(dir);
  // From where the slowest one stands, so that the five stay within a step of each other.
  double progress = store.entries().empty() ? 0.0 : 100.0;
  for (const auto& [id, entry] : store.entries()) progress = std::min(progress, entry.progress);
  const char opened = 'o', saved = 's';
  // `_exit` ends the child without running the exit handlers or flushing the output buffers it
  // inherited from the test process.
  if (::write(reportFd, &opened, 1) != 1) ::_exit(4);
  for (;;) {
    progress += 0.001;
    for (const char* id : {"A", "B", "C", "D", "E"}) store.record(id, progress);
    if (::write(reportFd, &saved, 1) != 1) ::_exit(4);
  }
}

// Returns true only if the child was ended by SIGKILL; a child that crashed or gave up with status
// 4 makes it false.
bool killWhileReporting(const fs::path& dir, std::chrono::microseconds delay) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(fds[0]);
    // This call does not return, so the child cannot run on into the rest of the test.
    reportUntilKilled(dir, fds[1]);
  }
  ::close(fds[1]);
  char report = 0;
  // The first byte says that the store is open, so the delay is measured from there and not from
  // the fork.
  if (::read(fds[0], &report, 1) == 1) std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Reads the leftover bytes up to end of file. That end is reached because the parent has closed
  // its own write end and the child's closed with its death.
  while (::read(fds[0], &report, 1) == 1) {
  }
  ::close(fds[0]);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(AchievementStore, AKillDuringAWriteLeavesOneWholeStateOnDisk) {
  constexpr int kKills = 80;
  testing_support::TempDir dir;
  // The fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // timing.
  std::mt19937 rng(4111);
  std::uniform_int_distribution<int> delays(0, 3000);
  double last = 0.0;
  int tempLeft = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(killWhileReporting(dir.path(), std::chrono::microseconds(delays(rng)))) << "kill " << kill;
    // Counts the kills after which a temporary file is present, not the files themselves. Such a
    // file is allowed, so the number is just printed.
    tempLeft += filesStartingWith(dir.path(), std::string(AchievementStore::kFileName) + ".tmp-") > 0;
    testing_support::LogCapture log;
    AchievementStore store(dir.path());
    ASSERT_TRUE(log.lines().empty()) << "kill " << kill << ": " << log.lines().front();
    // The child may have been killed before its first save, which leaves nothing to compare.
    if (store.entries().empty()) continue;
    // Every record saves the whole store: a round leaves A to E at one step, those before the
    // kill a step ahead of those after it.
    const auto& entries = store.entries();
    // A is recorded first in a round, so the first entry holds the highest progress, and it may
    // not fall below that of the previous kill.
    const double progress = entries.begin()->second.progress;
    ASSERT_GE(progress, last) << "kill " << kill;
    double before = progress;
    for (const auto& [id, entry] : entries) {
      ASSERT_LE(entry.progress, before) << "kill " << kill << ", " << id;
      // One step is 0.001; the extra 0.0001 allows for rounding in the repeated additions.
      ASSERT_NEAR(entry.progress, progress, 0.0011) << "kill " << kill << ", " << id;
      before = entry.progress;
    }
    last = progress;
  }
  EXPECT_EQ(filesStartingWith(dir.path(), std::string(AchievementStore::kFileName) + ".corrupt-"), 0);
  std::cout << "achievement kill test: " << kKills << " kills, " << tempLeft << " left a temp file, final progress "
            << last << "\n";
}

}  // namespace
