// The game against a data folder it may not write, run by the executable: a folder that another
// game holds, one that refuses writes, and a FIFO where the preferences go. The game reads what
// it can, says once why its changes stay in memory, shows it in the summary, and never touches
// what another game is writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using prefs_testing::readText;
using prefs_testing::writeText;
using testing_support::runGame;

// A run that blocks at start fails the test instead of hanging it.
constexpr const char* kNoHang = "timeout -k 5 120";

nlohmann::json summaryOf(const testing_support::GameRun& run) { return nlohmann::json::parse(run.out, nullptr, false); }

std::vector<std::string> linesWith(const std::string& err, const std::string& fragment) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = err.substr(start, end - start);
    if (line.find(fragment) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// This test process plays the game that is running on the folder: it holds the folder through
// its own store, and has a save under way (its temp file).
class RunningGame : public ::testing::Test {
 protected:
  void SetUp() override {
    running_ = std::make_unique<engine::PreferenceStore>(dir_.path());
    running_->setInt("bestscore", 40);
    ASSERT_TRUE(running_->save());
    writeText(temp(), "{\n  \"bestscore\": 41,\n  \"sc");
  }

  fs::path prefsFile() const { return dir_.path() / engine::PreferenceStore::kFileName; }
  fs::path temp() const { return dir_.path() / "prefs.json.tmp-Run123"; }
  std::string folderArg() const { return " --data-dir " + dir_.path().string(); }
  std::string heldLine() const { return "in use by another game (process " + std::to_string(::getpid()) + ")"; }

  testing_support::TempDir dir_;
  std::unique_ptr<engine::PreferenceStore> running_;
};

TEST_F(RunningGame, ASecondGameReadsTheStoresSaysOnceItKeepsItsChangesInMemoryAndWritesNothing) {
  const std::string before = readText(prefsFile());
  const std::set<std::string> names = namesIn(dir_.path());

  const auto run = runGame("--headless --frames 30 --pref score=7" + folderArg());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json summary = summaryOf(run);
  EXPECT_EQ(summary["data_folder"], "held by another game");
  EXPECT_EQ(summary["prefs"]["bestscore"], 40) << "the stores are read";
  EXPECT_EQ(summary["prefs"]["score"], 7) << "its own changes hold for the run";
  EXPECT_TRUE(summary["signed_in"]);
  EXPECT_EQ(linesWith(run.err, dir_.path().string()).size(), 1u) << run.err;
  EXPECT_EQ(linesWith(run.err, heldLine()).size(), 1u) << run.err;

  EXPECT_EQ(readText(prefsFile()), before);
  EXPECT_EQ(namesIn(dir_.path()), names) << "the running game's temp file is left alone, and nothing is added";
  running_->setInt("score", 1);
  EXPECT_TRUE(running_->save()) << "the running game still saves";

  // Once the folder is free again, the next game writes there.
  running_.reset();
  const auto next = runGame("--headless --frames 5 --pref score=8" + folderArg());
  EXPECT_EQ(summaryOf(next)["data_folder"], "writable");
  EXPECT_EQ(engine::PreferenceStore(dir_.path()).getInt("score", 0), 8);
}

TEST_F(RunningGame, TheStoreWriterOfASecondGameLogsThatNothingWasSaved) {
  const auto run = runGame("--headless --frames 600 --write-stores 3" + folderArg());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(linesWith(run.err, "preferences saved").empty()) << run.err;
  EXPECT_EQ(linesWith(run.err, "store writes: preferences not saved 1; nothing more is written").size(), 1u) << run.err;
  EXPECT_FALSE(engine::PreferenceStore(dir_.path()).hasKey("WriteCount"));
}

// Root writes through any mode bits; a folder's mode stops only other users. As root the folder is
// made read-only as a read-only disk is, by a read-only bind mount in a mount namespace of the
// game's own; where the machine allows no namespaces, the game runs as the unprivileged user
// "nobody" on a folder it does not own.
std::string readOnlyWrapper(const fs::path& data) {
  if (::geteuid() != 0) return "";
  if (std::system("unshare -m true >/dev/null 2>&1") == 0) {
    const std::string at = data.string();
    return "unshare -m sh -c 'mount --bind " + at + " " + at + " && mount -o remount,bind,ro " + at + " " + at +
           " && exec \"$@\"' sh";
  }
  return "setpriv --reuid=65534 --regid=65534 --clear-groups";
}

TEST(ReadOnlyFolder, TheStoresAreReadAndTheChangesKeptInMemorySaidOnce) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  const fs::path file = data / engine::PreferenceStore::kFileName;
  const std::string stored = "{\"bestscore\": 42, \"SoundCheck\": 1}";
  writeText(file, stored);
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const auto run = runGame("--headless --frames 30 --pref score=9 --data-dir " + data.string(), readOnlyWrapper(data));
  ::chmod(data.c_str(), 0755);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json summary = summaryOf(run);
  EXPECT_EQ(summary["data_folder"], "read-only");
  EXPECT_EQ(summary["prefs"]["bestscore"], 42);
  EXPECT_EQ(summary["prefs"]["SoundCheck"], 1);
  EXPECT_EQ(summary["prefs"]["score"], 9);
  const auto lines = linesWith(run.err, data.string());
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines.front().find("cannot be written"), std::string::npos) << lines.front();
  EXPECT_EQ(readText(file), stored);
  EXPECT_EQ(namesIn(data), std::set<std::string>{engine::PreferenceStore::kFileName});
}

TEST(UnusableFolder, IsSaidOnceForAllTheStoresAndTheGameRunsInMemory) {
  testing_support::TempDir dir;
  writeText(dir.path() / "plain", "a file where a folder must be");
  const fs::path data = dir.path() / "plain" / "ringfall";

  const auto run = runGame("--headless --frames 30 --pref score=3 --data-dir " + data.string());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json summary = summaryOf(run);
  EXPECT_EQ(summary["data_folder"], "unusable");
  EXPECT_EQ(summary["prefs"]["score"], 3);
  EXPECT_TRUE(summary["signed_in"]) << "the player lasts for the run";
  EXPECT_EQ(linesWith(run.err, data.string()).size(), 1u) << run.err;
}

TEST(FifoInPlaceOfThePreferences, DoesNotHoldUpTheStartAndIsMovedAsideAsItIs) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / engine::PreferenceStore::kFileName;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);

  const auto run = runGame("--headless --frames 5 --pref score=2 --data-dir " + dir.path().string(), kNoHang);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(summaryOf(run)["prefs"], nlohmann::json({{"score", 2}}));
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(aside.front())));
  const auto lines = linesWith(run.err, aside.front().string());
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines.front().find("not a regular file"), std::string::npos) << lines.front();
  EXPECT_TRUE(fs::is_regular_file(file)) << "the save made a store file again";
}

}  // namespace
