// The folder's lock is a plain file that the store makes: whatever else holds its name was made
// by no game, and must neither stop the saves nor be lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/data_folder.h"
#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using prefs_testing::namesStartingWith;

struct LockName {
  const char* what;
  // Puts the odd entry at the path it is given, before a store opens the folder. An ASSERT inside
  // it leaves only the lambda, so the case still runs on.
  std::function<void(const fs::path& file)> make;
};

TEST(FolderLock, ANameThatIsNoPlainFileIsSetAsideAndTheStoreSaves) {
  const LockName cases[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
      {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
  };
  for (const LockName& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    c.make(dir.path() / engine::durable::DataFolder::kLockName);

    // Capture starts before the store is built, so lines logged while it opens count too.
    testing_support::LogCapture log;
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.folderAccess(), "writable");
    store.setInt("score", 6);
    EXPECT_TRUE(store.save());
    const auto aside = namesStartingWith(dir.path(), std::string(engine::durable::DataFolder::kLockName) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // Opening, setting and saving together may log just one line, and it must name the entry set
    // aside.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(*aside.begin()));
    // symlink_status looks at the name itself; following links would also accept a link that leads
    // to a plain file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / engine::durable::DataFolder::kLockName)));
  }
}

TEST(FolderLock, IsSharedByEveryStoreOfOneProcess) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // Stays alive until the test ends, so the second store opens, writes and saves while this one
  // still exists.
  PreferenceStore first(dir.path());
  PreferenceStore second(dir.path());
  EXPECT_EQ(second.folderAccess(), "writable");
  second.setInt("score", 2);
  EXPECT_TRUE(second.save());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
