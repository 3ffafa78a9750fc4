// What the store writes stays as private as the player's data: the folders it makes are the
// user's alone, and a copy it keeps of a store has the store's own mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using prefs_testing::namesStartingWith;
using prefs_testing::writeText;

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// The usual desktop umask, under which a file or folder made without a mode of its own is
// readable by all; put back at the end.
class UsualUmask : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::umask(022); }
  void TearDown() override { ::umask(previous_); }

 private:
  mode_t previous_ = 022;
};

using PrivateFiles = UsualUmask;

TEST_F(PrivateFiles, EveryFolderTheStoreMakesIsTheUsersAlone) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "share" / "ringfall";
  testing_support::LogCapture log;
  PreferenceStore store(data);
  store.setInt("score", 1);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(modeOf(dir.path() / "share"), 0700u);
  EXPECT_EQ(modeOf(data), 0700u);
  EXPECT_EQ(modeOf(*store.file()), 0600u);
}

TEST_F(PrivateFiles, ACopyKeptAsideHasTheModeOfTheStoreItCameFrom) {
  for (const unsigned mode : {0600u, 0640u, 0644u}) {
    SCOPED_TRACE(mode);
    testing_support::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    // An entry that the next save drops: the file as it was is kept aside first.
    writeText(file, "{\"score\": 4, \"volume\": 0.5}");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);

    testing_support::LogCapture log;
    PreferenceStore store(dir.path());
    store.setInt("score", 5);
    ASSERT_TRUE(store.save());
    const auto kept = namesStartingWith(dir.path(), std::string(PreferenceStore::kFileName) + ".kept-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(modeOf(dir.path() / *kept.begin()), mode);
  }
}

}  // namespace
