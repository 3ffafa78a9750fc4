/*
 * Checks what a preference store holds in memory against what reaches its file. setInt() changes
 * only memory and marks the store unsaved, save() writes the file and clears the mark, and a new
 * store on the same folder reads the file back. A second PreferenceStore on the same TempDir
 * therefore shows the state of the disk, whatever the first one holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using prefs_testing::readText;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(PreferenceValues, AbsentKeysGiveTheDefaultAndKeysAreCaseSensitive) {
  testing_support::TempDir dir;
  PreferenceStore store(dir.path());
  // The extremes are tried so that no int32 value can serve as a hidden mark for an absent key.
  for (std::int32_t fallback : {0, 1, -7, kMin, kMax}) EXPECT_EQ(store.getInt("bestscore", fallback), fallback);
  EXPECT_FALSE(store.hasKey("bestscore"));
  EXPECT_FALSE(store.hasUnsavedChanges());

  store.setInt("bestscore", 42);
  EXPECT_EQ(store.getInt("bestscore", 0), 42);
  EXPECT_FALSE(store.hasKey("BestScore"));
  EXPECT_EQ(store.getInt("BestScore", 9), 9);
  EXPECT_EQ(store.getInt("BESTSCORE", -1), -1);

  store.setInt("BestScore", 7);
  EXPECT_EQ(store.getInt("bestscore", 0), 42);
  EXPECT_EQ(store.getInt("BestScore", 0), 7);
}

TEST(PreferenceValues, WritesAreReadBackAtOnceAndReachTheDiskOnlyOnSave) {
  testing_support::TempDir dir;
  PreferenceStore store(dir.path());
  ASSERT_TRUE(store.file());
  EXPECT_EQ(*store.file(), dir.path() / PreferenceStore::kFileName);

  store.setInt("CurrentLevelIndex", 3);
  store.setInt("CurrentLevelIndex", 4);
  EXPECT_EQ(store.getInt("CurrentLevelIndex", 1), 4);
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(*store.file()));
  // The second store finds no file and gives its default 1, while the first already gives 4.
  EXPECT_EQ(PreferenceStore(dir.path()).getInt("CurrentLevelIndex", 1), 1);

  ASSERT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  // Writing the value already held leaves nothing to save.
  store.setInt("CurrentLevelIndex", 4);
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(PreferenceValues, SavedValuesSurviveReopeningAndLaterUnsavedWritesDoNot) {
  testing_support::TempDir dir;
  // The length 7 keeps the whole of the last key, zero byte included; without it the string would
  // end at the zero, as "nul". The comparator is part of the map's type, which has to match that
  // of values() for the comparison below.
  const std::map<std::string, std::int32_t, std::less<>> saved = {
      {"SoundCheck", 1}, {"score", 0}, {"bestscore", 120}, {"BestScore", 33},   {"lowest", kMin},
      {"highest", kMax}, {"", 5},      {"two words", -3},  {"점수 \"q\"\n", 8}, {std::string("nul\0key", 7), 9},
  };
  {
    PreferenceStore store(dir.path());
    for (const auto& [key, value] : saved) store.setInt(key, value);
    ASSERT_TRUE(store.save());
    // Both writes are dropped when the store is destroyed at the end of the block, so the
    // destructor must not save: score reads back as 0, not 99.
    store.setInt("score", 99);
    store.setInt("unsaved", 1);
  }
  testing_support::LogCapture log;
  PreferenceStore reopened(dir.path());
  EXPECT_EQ(reopened.values(), saved);
  EXPECT_FALSE(reopened.hasUnsavedChanges());
  EXPECT_TRUE(log.lines().empty());

  // A second save replaces the whole file, so a later open sees exactly the new state.
  reopened.setInt("score", 15);
  ASSERT_TRUE(reopened.save());
  EXPECT_EQ(PreferenceStore(dir.path()).getInt("score", 0), 15);
  EXPECT_TRUE(prefs_testing::namesStartingWith(dir.path(), "prefs.json.tmp").empty());
}

TEST(PreferenceValues, KeyThatIsNotUtf8StaysInMemoryWithoutCostingTheOthers) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. save() leaves this key out, logs one
  // line and still returns true, so its result doesn't promise that every key was written.
  store.setInt("\xff\xfe", 1);
  store.setInt("score", 12);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.getInt("\xff\xfe", 0), 1);
  EXPECT_EQ(log.lines().size(), 1u);

  PreferenceStore reopened(dir.path());
  EXPECT_EQ(reopened.getInt("score", 0), 12);
  EXPECT_FALSE(reopened.hasKey("\xff\xfe"));
  EXPECT_FALSE(readText(*reopened.file()).empty());
}

}  // namespace
