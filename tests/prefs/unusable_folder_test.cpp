/*
 * Puts obstacles in a preference store's way and checks that the values set stay readable from
 * memory. In the parameterised test the data folder can't exist from the start, so the store has
 * no file and logs once, when it is constructed. The FailedSave tests spoil the folder only after
 * the store has opened, so there it is save() that fails and logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using prefs_testing::namesStartingWith;
using prefs_testing::writeText;

// Tests run as root, which no permission bit stops; a regular file where a folder must be stops
// everyone.
class UnusableFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(UnusableFolder, IsLoggedOnceAndTheStoreLivesInMemory) {
  testing_support::TempDir dir;
  writeText(dir.path() / "plain", "not a folder");
  const auto dataDir = dir.path() / GetParam();

  testing_support::LogCapture log;
  PreferenceStore store(dataDir);
  EXPECT_FALSE(store.file());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains(dataDir.string()));

  store.setInt("SoundCheck", 1);
  store.save();
  store.setInt("score", 8);
  store.save();
  EXPECT_EQ(store.getInt("SoundCheck", 0), 1);
  EXPECT_EQ(store.getInt("score", 0), 8);
  // Two saves without a file add nothing to the constructor's one line.
  EXPECT_EQ(log.lines().size(), 1u);
}

// The data folder itself is a file, its parent is one, or its grandparent is.
INSTANTIATE_TEST_SUITE_P(Paths, UnusableFolder, ::testing::Values("plain", "plain/ringfall", "plain/a/b"));

TEST(FailedSave, LeavesNoTempFileKeepsTheValuesAndCanBeRetried) {
  testing_support::TempDir dir;
  PreferenceStore store(dir.path());
  store.setInt("score", 1);
  ASSERT_TRUE(store.save());

  // A folder in place of the file makes the final rename fail after the temp file is written.
  const auto file = *store.file();
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "blocker");
  testing_support::LogCapture log;
  store.setInt("score", 2);
  EXPECT_FALSE(store.save());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.getInt("score", 0), 2);
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_TRUE(namesStartingWith(dir.path(), "prefs.json.tmp").empty());
  EXPECT_TRUE(std::filesystem::exists(file / "blocker"));

  // Nothing is set again before the retry: save() has to write because the failed one left the
  // change marked unsaved.
  std::filesystem::remove_all(file);
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(PreferenceStore(dir.path()).getInt("score", 0), 2);
}

TEST(FailedSave, WhenTheFolderVanishedIsLoggedAndKeepsTheValues) {
  testing_support::TempDir dir;
  const auto dataDir = dir.path() / "data";
  PreferenceStore store(dataDir);
  std::filesystem::remove_all(dataDir);
  // The folder has to be gone first, since a file can't be opened for writing under a folder's
  // name. The file then keeps the folder from being created again.
  writeText(dataDir, "now a file");

  testing_support::LogCapture log;
  store.setInt("bestscore", 30);
  EXPECT_FALSE(store.save());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.getInt("bestscore", 0), 30);
}

}  // namespace
