/*
 * Checks where preferences are kept by default and which store engine::prefs() returns. The folder
 * tests set XDG_DATA_HOME and HOME through a scope guard that puts the old values back, because
 * the environment is shared by the whole process. The lookup test compares a store provided to the
 * runtime's services with one the runtime makes for itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;

// Sets or clears an environment variable for the life of the object.
class EnvironmentValue {
 public:
  // A null value clears the variable. The old value is copied into a string first, since the
  // pointer from getenv may become invalid once the variable is changed.
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentValue() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the old value a second time, perhaps over a later change.
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  // Not copied, so the name must outlive the object; the string literals used here do.
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty text. The
  // destructor clears the variable in the first case and restores the text in the second.
  std::optional<std::string> previous_;
};

struct DataDirCase {
  // Null means the variable is unset for this case; the same goes for home.
  const char* dataHome;
  const char* home;
  std::filesystem::path expected;  // empty: under the current folder
};

TEST(DefaultDataDir, FollowsXdgThenHomeThenTheCurrentFolder) {
  const std::filesystem::path here = std::filesystem::current_path() / ".ringfall-data";
  const DataDirCase cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/ringfall"},
      {nullptr, "/home/p", "/home/p/.local/share/ringfall"},
      // An empty or relative XDG value is not a valid folder and is passed over.
      {"", "/home/p", "/home/p/.local/share/ringfall"},
      {"relative/data", "/home/p", "/home/p/.local/share/ringfall"},
      {"/xdg/data", nullptr, "/xdg/data/ringfall"},
      {nullptr, nullptr, here},
      {"", "", here},
  };
  for (const auto& c : cases) {
    // Both guards end with the loop pass, so no case sees the values of the one before.
    EnvironmentValue dataHome("XDG_DATA_HOME", c.dataHome);
    EnvironmentValue home("HOME", c.home);
    EXPECT_EQ(engine::defaultDataDir(), c.expected)
        << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

TEST(CurrentPrefs, IsTheRuntimesStoreOrOneInMemoryOwnedByTheRuntime) {
  testing_support::TempDir dir;
  {
    // The block ends this runtime before the next is made, so prefs() then has to find a different
    // store.
    engine::Runtime runtime;
    PreferenceStore provided(dir.path());
    runtime.services().provide(&provided);
    engine::prefs().setInt("score", 5);
    EXPECT_EQ(&engine::prefs(), &provided);
    EXPECT_EQ(provided.getInt("score", 0), 5);
  }
  engine::Runtime runtime;
  PreferenceStore& first = engine::prefs();
  first.setInt("score", 9);
  // No file stands behind this store, so its values last only as long as it does.
  EXPECT_FALSE(first.file());
  EXPECT_EQ(&engine::prefs(), &first);
  // The store made on demand is registered with the runtime's services, which is why later calls
  // return the same one and see the value set above.
  EXPECT_EQ(runtime.services().find<PreferenceStore>(), &first);
  EXPECT_EQ(engine::prefs().getInt("score", 0), 9);
}

}  // namespace
