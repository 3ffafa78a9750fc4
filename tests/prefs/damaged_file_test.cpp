/*
 * Checks what the preference store does with files it cannot use, or can use only in part. Each
 * test writes raw bytes into a temporary folder, opens a store on it and looks at the values, the
 * log lines and the names left in the folder. A file that is not one JSON object is moved aside
 * with its bytes intact, while a single bad value costs only its own key. The log capture is set
 * up before the store, because the reports are made while the store opens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using prefs_testing::namesStartingWith;
using prefs_testing::readText;
using prefs_testing::writeText;

// Asides are found by prefix, since the rest of the name is chosen by the store.
const std::string kCorruptPrefix = std::string(PreferenceStore::kFileName) + ".corrupt-";

struct Unreadable {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // A std::string rather than a char pointer, so that the content may include nul bytes.
  std::string bytes;
};

class UnreadableFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, IsKeptAsideIntactLoggedAndTheStoreStartsFromDefaults) {
  testing_support::TempDir dir;
  const auto file = dir.path() / PreferenceStore::kFileName;
  writeText(file, GetParam().bytes);

  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(store.getInt("bestscore", 0), 0);
  // One line for the whole file, however it is damaged.
  EXPECT_EQ(log.lines().size(), 1u);
  // The damaged file is moved and not copied, which leaves its name free for the next save.
  EXPECT_FALSE(std::filesystem::exists(file));

  const auto aside = namesStartingWith(dir.path(), kCorruptPrefix);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readText(dir.path() / *aside.begin()), GetParam().bytes);
  EXPECT_TRUE(log.contains(*aside.begin()));

  // The game goes on and its next save makes a sound file again.
  store.setInt("bestscore", 5);
  ASSERT_TRUE(store.save());
  // A second store reads the value back from disk, not from the first store's memory.
  EXPECT_EQ(PreferenceStore(dir.path()).getInt("bestscore", 0), 5);
  // Neither the save nor the reopening may report anything, since the new file is sound.
  EXPECT_EQ(log.lines().size(), 1u);
}

// The binary case passes its length of 10, because building the string from a plain literal would
// stop at the leading nul byte. TrailingGarbage starts with a complete object, so a reader that
// stopped after the first value would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Contents, UnreadableFile,
                         ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"Truncated", "{\"score\": 12, \"bestsc"},
                                           Unreadable{"NotJson", "score=12\n"}, Unreadable{"Array", "[1, 2, 3]"},
                                           Unreadable{"Number", "42"}, Unreadable{"Null", "null"},
                                           Unreadable{"TrailingGarbage", "{\"score\": 1} {\"score\": 2}"},
                                           Unreadable{"BinaryWithNul", std::string("\x00\x9f{\xff\"a\":1}", 10)},
                                           Unreadable{"BadUtf8InKey", "{\"sc\xc3(re\": 1}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three damaged files turn up one after another under the same name. If a later aside replaced an
// earlier one, the set read back would hold fewer than three contents.
TEST(UnreadableFile, NeverReplacesAnEarlierAsideFile) {
  testing_support::TempDir dir;
  const auto file = dir.path() / PreferenceStore::kFileName;
  const std::set<std::string> contents = {"first {", "second [", "third ]"};
  testing_support::LogCapture log;
  for (const auto& bytes : contents) {
    writeText(file, bytes);
    PreferenceStore store(dir.path());
  }
  std::set<std::string> kept;
  for (const auto& name : namesStartingWith(dir.path(), kCorruptPrefix)) kept.insert(readText(dir.path() / name));
  EXPECT_EQ(kept, contents);
}

TEST(UnreadableFile, FolderInItsPlaceIsMovedAsideWithItsContents) {
  testing_support::TempDir dir;
  const auto file = dir.path() / PreferenceStore::kFileName;
  // Creates a folder under the very name the store expects for its file.
  std::filesystem::create_directories(file);
  writeText(file / "inside", "kept");

  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(log.lines().size(), 1u);
  const auto aside = namesStartingWith(dir.path(), kCorruptPrefix);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readText(dir.path() / *aside.begin() / "inside"), "kept");
  store.setInt("score", 3);
  // The save can succeed because the folder no longer occupies the file's name.
  EXPECT_TRUE(store.save());
}

struct StoredValue {
  const char* name;
  // Raw JSON text, pasted into the file as the value of "x".
  const char* json;
  bool present;
  // Compared only when present is true; the rejected cases carry a 0 that is not looked at.
  std::int32_t value;
};

class StoredValues : public ::testing::TestWithParam<StoredValue> {};

TEST_P(StoredValues, OnlyWhole32BitNumbersLoadAndNeighboursAreUntouched) {
  testing_support::TempDir dir;
  const auto file = dir.path() / PreferenceStore::kFileName;
  // For the Fraction case the file reads {"before": 1, "x": 3.5, "after": -2}. Good entries on
  // both sides show that reading neither stops at the bad value nor drops what came before it.
  writeText(file, std::string("{\"before\": 1, \"x\": ") + GetParam().json + ", \"after\": -2}");

  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.getInt("before", 0), 1);
  EXPECT_EQ(store.getInt("after", 0), -2);
  EXPECT_EQ(store.hasKey("x"), GetParam().present);
  // The fallback 77 differs from every stored value in the table, so a rejected value cannot pass
  // for one that was loaded, not even for Zero.
  EXPECT_EQ(store.getInt("x", 77), GetParam().present ? GetParam().value : 77);
  // A bad value is reported; the file itself is sound and stays where it is.
  EXPECT_EQ(log.lines().size(), GetParam().present ? 0u : 1u);
  // The report names the key in quotes, so that someone reading the log can find the entry.
  EXPECT_EQ(log.contains("\"x\""), !GetParam().present);
  EXPECT_TRUE(namesStartingWith(dir.path(), kCorruptPrefix).empty());
  EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValues,
    ::testing::Values(StoredValue{"Zero", "0", true, 0}, StoredValue{"Largest", "2147483647", true, 2147483647},
                      StoredValue{"Smallest", "-2147483648", true, -2147483647 - 1},
                      StoredValue{"OneAboveLargest", "2147483648", false, 0},
                      StoredValue{"OneBelowSmallest", "-2147483649", false, 0},
                      StoredValue{"LargestUnsigned64", "18446744073709551615", false, 0},
                      StoredValue{"BeyondAnyInteger", "123456789012345678901234567890", false, 0},
                      StoredValue{"Fraction", "3.5", false, 0}, StoredValue{"WholeFloat", "7.0", false, 0},
                      StoredValue{"Exponent", "1e20", false, 0}, StoredValue{"NumericString", "\"7\"", false, 0},
                      StoredValue{"Bool", "true", false, 0}, StoredValue{"Null", "null", false, 0},
                      StoredValue{"Object", "{\"v\": 1}", false, 0}, StoredValue{"Array", "[1]", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftoverTempFiles, AreIgnoredOnOpenAndCleanedUp) {
  testing_support::TempDir dir;
  writeText(dir.path() / PreferenceStore::kFileName, "{\"score\": 4}");
  writeText(dir.path() / "prefs.json.tmp-Ab12Cd", "{\"score\": 99, \"bes");
  writeText(dir.path() / "prefs.json.tmp-Zz99Yy", "");

  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.values().size(), 1u);
  // The sound file says 4 and a leftover says 99, so this shows which one was read.
  EXPECT_EQ(store.getInt("score", 0), 4);
  EXPECT_TRUE(log.lines().empty());
  // Opening alone removes the leftovers; no save is needed.
  EXPECT_TRUE(namesStartingWith(dir.path(), "prefs.json.tmp").empty());
}

}  // namespace
