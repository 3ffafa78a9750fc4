/*
 * Checks that a process killed at a random moment while saving leaves a complete saved state
 * behind. A forked child saves a growing counter in a loop and reports each finished save on a
 * pipe, and the parent kills it after a short delay. The parent then opens the same folder and
 * compares the stored counter with the number of reports. The folder is kept through all rounds,
 * so each child continues from the state its predecessor left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <thread>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using prefs_testing::namesStartingWith;

constexpr int kKills = 200;
constexpr int kMaxDelayMicroseconds = 3000;
// Sent once, when the store is open. It starts the parent's delay and is not counted as a save.
constexpr char kOpened = 'o';
constexpr char kSaved = 's';

// Child side: continues from the stored counter and saves states in which every key follows it,
// reporting each completed save on the pipe, until it is killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& dir, int reportFd) {
  PreferenceStore store(dir);
  // An empty store starts at 0, so the first state saved has n = 1.
  std::int32_t n = store.getInt("n", 0);
  if (::write(reportFd, &kOpened, 1) != 1) ::_exit(4);
  for (;;) {
    ++n;
    // All four values follow from n, for example 7, 21, -7 and 7, so a mix of two states breaks at
    // least one relation.
    store.setInt("a", n);
    store.setInt("b", n * 3);
    store.setInt("c", -n);
    store.setInt("n", n);
    // _exit ends the forked child without running the test program's exit handlers. The parent
    // sees a normal exit instead of a kill and fails the round.
    if (!store.save()) ::_exit(3);
    // The report follows the save, so the parent never counts a save that has not finished.
    if (::write(reportFd, &kSaved, 1) != 1) ::_exit(4);
  }
}

struct Round {
  // Stays false when the pipe or the fork fails, so the caller's check catches that too.
  bool killed = false;
  int savesReported = 0;
};

Round runAndKill(const std::filesystem::path& dir, std::chrono::microseconds delay) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::close(fds[0]);
    // Does not return, so the child never runs the parent's code below.
    saveUntilKilled(dir, fds[1]);
  }
  ::close(fds[1]);
  // The parent has closed its copy of the write end. Otherwise the counting loop below would never
  // see the end of the pipe and would block after the child's death.
  Round round;
  char report = 0;
  // The delay runs from the moment the child has opened the store, so most kills hit the save loop.
  if (::read(fds[0], &report, 1) == 1) std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Tells the intended kill from a child that left through _exit. Reports already written stay in
  // the pipe and can be read after the child is gone.
  round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  while (::read(fds[0], &report, 1) == 1) round.savesReported += report == kSaved;
  ::close(fds[0]);
  return round;
}

TEST(CrashDurability, AKilledSaveLeavesTheLastOrTheNextSavedStateNeverAMix) {
  testing_support::TempDir dir;
  // The fixed seed repeats the same delays on every run, though where a kill lands still depends
  // on timing.
  std::mt19937 rng(7031);
  std::uniform_int_distribution<int> delays(0, kMaxDelayMicroseconds);

  std::int32_t lastN = 0;
  int loadsChecked = 0, midSave = 0, afterRename = 0, beforeFirstSave = 0;
  long savesReported = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const Round round = runAndKill(dir.path(), std::chrono::microseconds(delays(rng)));
    ASSERT_TRUE(round.killed) << "the saving child failed on its own before kill " << kill;
    savesReported += round.savesReported;
    // Has to be looked up before the store is opened, because opening cleans up leftover temporary
    // files.
    midSave += !namesStartingWith(dir.path(), "prefs.json.tmp").empty();

    testing_support::LogCapture log;
    PreferenceStore store(dir.path());
    ASSERT_TRUE(log.lines().empty()) << "kill " << kill << ": " << log.lines().front();
    ++loadsChecked;
    // An empty store is acceptable only while no child has reported a save in any round so far.
    if (store.values().empty()) {
      ASSERT_EQ(savesReported, 0) << "kill " << kill << " lost every saved state";
      ++beforeFirstSave;
      continue;
    }
    ASSERT_EQ(store.values().size(), 4u) << "kill " << kill;
    const std::int32_t n = store.getInt("n", 0);
    ASSERT_EQ(store.getInt("a", 0), n) << "kill " << kill;
    ASSERT_EQ(store.getInt("b", 0), n * 3) << "kill " << kill;
    ASSERT_EQ(store.getInt("c", 0), -n) << "kill " << kill;
    // Every reported save is on disk; at most one more finished before the kill landed.
    ASSERT_GE(n, lastN + round.savesReported) << "kill " << kill;
    // With lastN = 40 and 5 reports, n may be 45 or 46. It is 46 when the kill fell between the
    // end of the save and its report.
    ASSERT_LE(n, lastN + round.savesReported + 1) << "kill " << kill;
    afterRename += n == lastN + round.savesReported + 1;
    lastN = n;
  }
  EXPECT_TRUE(namesStartingWith(dir.path(), "prefs.json.corrupt").empty());

  RecordProperty("kills", kKills);
  RecordProperty("loads_checked", loadsChecked);
  RecordProperty("temp_file_left_by_kill", midSave);
  RecordProperty("killed_after_rename_before_return", afterRename);
  RecordProperty("kills_before_first_save", beforeFirstSave);
  RecordProperty("saves_reported", static_cast<int>(savesReported));
  std::cout << "kill test: " << kKills << " kills, " << loadsChecked << " loads checked, " << midSave
            << " killed mid-save (temp file left), " << afterRename
            << " killed after the rename but before save() returned, " << beforeFirstSave << " before the first save, "
            << savesReported << " saves reported, final counter " << lastN << "\n";
}

}  // namespace
