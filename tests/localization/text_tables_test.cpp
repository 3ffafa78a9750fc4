/*
 * Checks the cache of text tables: a table is read once, handed out again while its file stays the
 * same, and read anew after a change. The fixture points the asset overlay at a temporary folder,
 * so the tests can write and replace a table's file.
 */
#include "localization/text_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets.h"
#include "tests/support/temp_dir.h"

namespace {

class TextTables : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "csv");
    engine::setAssetOverlay(dir.path());
  }
  // The overlay outlives the fixture object, so it is cleared here, before `dir` is destroyed;
  // later tests would otherwise look in a folder that is gone.
  void TearDown() override { engine::setAssetOverlay({}); }
  void write(const std::string& text) { std::ofstream(dir.path() / "csv" / "fixture_table.csv") << text; }
  static std::string english(const CsvTable& table) { return std::get<std::string>(table.at(0).at("en")); }

  testing_support::TempDir dir;
};

TEST_F(TextTables, AReadTableIsKeptUntilItsFileChanges) {
  write("Key,en\nA,one\n");
  const auto first = text_tables::get("fixture_table");
  ASSERT_EQ(first->size(), 1u);
  EXPECT_EQ(english(*first), "one");
  // This compares the pointers, not the contents: an equal table read a second time would fail.
  EXPECT_EQ(text_tables::get("fixture_table"), first) << "read once, then kept";

  // The new text is longer, so the file's size changes even if both writes fall within one tick of
  // the file clock.
  write("Key,en\nA,twenty\n");
  const auto changed = text_tables::get("fixture_table");
  EXPECT_NE(changed, first);
  EXPECT_EQ(english(*changed), "twenty");
  EXPECT_EQ(english(*first), "one") << "a holder of the old table keeps it whole";
}

TEST_F(TextTables, AMissingTableIsEmptyAndTheGamesTablesAreRead) {
  EXPECT_TRUE(text_tables::get("fixture_table")->empty());
  EXPECT_TRUE(text_tables::get("../outside")->empty());
  // With the overlay gone, the game's own tables are read in place of the temporary folder.
  engine::setAssetOverlay({});
  text_tables::readGameTables();
  for (std::string_view name : text_tables::kGameTables) EXPECT_GT(text_tables::get(name)->size(), 10u) << name;
}

}  // namespace
