/*
 * Checks that saving over a readable file with unusable or repeated entries first sets a copy of
 * the original aside. Opening reads the good entries and leaves the file alone; the first save
 * makes the copy, logs it and then writes what the store holds. Tests compare exact bytes for the
 * copies and parsed JSON for the rewritten file. A file with nothing to drop is rewritten without
 * a copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/prefs/preference_store.h"
#include "tests/prefs/store_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using prefs_testing::namesStartingWith;
using prefs_testing::readText;
using prefs_testing::writeText;

// A sound JSON object, edited by hand: a string, a float, a boolean, null and a number beyond
// 32 bits beside two good entries.
const std::string kFixture =
    readText(std::string(RINGFALL_SOURCE_DIR) + "/tests/prefs/fixtures/hand_edited_prefs.json");
// Differs from the prefix for damaged files: here the file stays in use and only a copy is set
// aside.
const std::string kKeptPrefix = std::string(PreferenceStore::kFileName) + ".kept-";

class HandEditedFile : public testing::Test {
 protected:
  void SetUp() override {
    // A failure here keeps the test body from running, since comparisons with an empty text would
    // prove nothing.
    ASSERT_FALSE(kFixture.empty());
    writeText(file, kFixture);
  }
  testing_support::TempDir dir;
  // Built from dir, so it must be declared after it: members are initialized in order of
  // declaration.
  const std::filesystem::path file = dir.path() / PreferenceStore::kFileName;
};

TEST_F(HandEditedFile, IsKeptAsItWasBeforeTheFirstSaveDropsItsEntries) {
  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.values().size(), 2u);
  EXPECT_EQ(store.getInt("CurrentLevelIndex", 1), 12);
  EXPECT_EQ(store.getInt("BestScore", 0), 7);
  EXPECT_FALSE(store.hasKey("SoundCheck"));
  EXPECT_TRUE(namesStartingWith(dir.path(), kKeptPrefix).empty()) << "nothing is lost until a save";
  // Opening must not rewrite the file, or the dropped entries would be gone before a copy existed.
  EXPECT_EQ(readText(file), kFixture);

  store.setInt("score", 3);
  ASSERT_TRUE(store.save());
  const auto kept = namesStartingWith(dir.path(), kKeptPrefix);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(dir.path() / *kept.begin()), kFixture) << "the original bytes, as they were";
  EXPECT_TRUE(log.contains(*kept.begin()));
  // Compared as parsed JSON, so spacing and the order of keys do not matter.
  EXPECT_EQ(nlohmann::json::parse(readText(file)),
            nlohmann::json({{"BestScore", 7}, {"CurrentLevelIndex", 12}, {"score", 3}}));

  // Kept and logged once: the next saves only write the store.
  const std::size_t linesAfterFirstSave = log.lines().size();
  store.setInt("score", 4);
  ASSERT_TRUE(store.save());
  ASSERT_TRUE(store.save());
  // Compares the names themselves, so an old copy replaced under a new name would also be noticed.
  EXPECT_EQ(namesStartingWith(dir.path(), kKeptPrefix), kept);
  EXPECT_EQ(log.lines().size(), linesAfterFirstSave);

  // The rewritten file holds nothing to drop, so its store keeps nothing aside either.
  PreferenceStore reopened(dir.path());
  reopened.setInt("score", 5);
  ASSERT_TRUE(reopened.save());
  EXPECT_EQ(namesStartingWith(dir.path(), kKeptPrefix), kept);
}

TEST_F(HandEditedFile, EveryGenerationIsKeptAndNoneIsReplaced) {
  testing_support::LogCapture log;
  for (int generation = 0; generation < 3; ++generation) {
    // Adds 0, 1 or 2 line breaks. The JSON means the same each time, but the bytes differ, so the
    // copies can be told apart.
    writeText(file, kFixture + std::string(static_cast<std::size_t>(generation), '\n'));
    PreferenceStore store(dir.path());
    // Nothing was set, yet the save still drops the bad entries and therefore has to make the
    // copy.
    ASSERT_TRUE(store.save());
  }
  std::set<std::string> kept;
  for (const auto& name : namesStartingWith(dir.path(), kKeptPrefix)) kept.insert(readText(dir.path() / name));
  // Had one copy overwritten another, fewer than three texts would be left.
  EXPECT_EQ(kept, (std::set<std::string>{kFixture, kFixture + "\n", kFixture + "\n\n"}));
}

// Each value is a good number, but saving would lose the earlier "score": 1, so the file is
// treated like one with bad entries.
TEST(RepeatedKey, ItsLastValueCountsAndTheFileIsKeptAsItWasBeforeTheFirstSave) {
  testing_support::TempDir dir;
  const std::string text = "{\"score\": 1, \"bestscore\": 9, \"score\": 2}";
  writeText(dir.path() / PreferenceStore::kFileName, text);
  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.getInt("score", 0), 2);
  EXPECT_TRUE(log.contains("named more than once"));
  ASSERT_TRUE(store.save());
  const auto kept = namesStartingWith(dir.path(), kKeptPrefix);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(dir.path() / *kept.begin()), text);
}

// The counterpart to the tests above: a changed value alone is no reason for a copy or a log line.
TEST(SoundFile, IsRewrittenWithoutACopyAside) {
  testing_support::TempDir dir;
  writeText(dir.path() / PreferenceStore::kFileName, "{\"score\": 1, \"bestscore\": 9}");
  testing_support::LogCapture log;
  PreferenceStore store(dir.path());
  store.setInt("score", 2);
  ASSERT_TRUE(store.save());
  EXPECT_TRUE(namesStartingWith(dir.path(), kKeptPrefix).empty());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
