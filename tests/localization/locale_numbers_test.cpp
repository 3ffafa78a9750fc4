/*
 * Checks that numbers in CSV cells follow the decimal and group separators of the locale, first
 * through the number readers directly and then through the whole game run as a process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "localization/csv_number.h"
#include "localization/csv_reader.h"
#include "tests/support/game_process.h"
#include "tests/support/generated_locales.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GeneratedLocales;
using testing_support::ScopedEnv;

// A cell read as a number in the locale `name`, or the text it stays.
CsvValue cellIn(const char* name, const std::string& cell) {
  const engine::NumberLocale locale(name);
  // The int reader takes no locale and goes first, so 1234 is an int everywhere. In en_US 1,234
  // fails here because of its comma and becomes the float 1234.0 below.
  if (std::optional<std::int32_t> whole = readCsvInt(cell)) return *whole;
  if (std::optional<float> number = readCsvFloat(cell, locale)) return *number;
  return cell;
}

struct LocaleCase {
  const char* locale;
  const char* cell;
  CsvValue expected;
};

TEST(CsvLocaleNumbers, CellsReadInTheDevicesLocale) {
  // glibc looks for locales in LOCPATH, so it must be set before cellIn opens the first one.
  const ScopedEnv path("LOCPATH", GeneratedLocales::folder().string());
  // Group sizes are not checked, only that a separator stands between digits: in German 2.5 loses
  // its point and reads as 25.
  const LocaleCase cases[] = {
      {"en_US.UTF-8", "1,234", 1234.0f},
      {"en_US.UTF-8", "-1,234,567.5", -1234567.5f},
      {"en_US.UTF-8", "1234", 1234},
      {"en_US.UTF-8", "2.5", 2.5f},
      // A group separator stands between digits.
      {"en_US.UTF-8", "12,", std::string("12,")},
      {"en_US.UTF-8", ",12", std::string(",12")},
      {"de_DE.UTF-8", "1,5", 1.5f},
      {"de_DE.UTF-8", "1.500", 1500.0f},
      {"de_DE.UTF-8", "1.234,25", 1234.25f},
      {"de_DE.UTF-8", "1,", std::string("1,")},
      {"de_DE.UTF-8", "2.5", 25.0f},
      {"C", "1,234", std::string("1,234")},
      {"C", "1,5", std::string("1,5")},
      {"C", "1.5", 1.5f},
  };
  for (const LocaleCase& c : cases) EXPECT_EQ(cellIn(c.locale, c.cell), c.expected) << c.locale << " " << c.cell;
}

TEST(CsvLocaleNumbers, ALocaleThatIsNotInstalledReadsAsC) {
  // With C rules the comma is no separator, so 1,5 stays text.
  EXPECT_EQ(cellIn("xx_NOWHERE.UTF-8", "1,5"), CsvValue(std::string("1,5")));
  EXPECT_EQ(cellIn("xx_NOWHERE.UTF-8", "1.5"), CsvValue(1.5f));
}

// The game reads the device's locale from its environment: under German the decimal comma makes a
// float, and the JSON it prints keeps its '.'.
TEST(CsvLocaleNumbers, TheGameReadsTablesInTheEnvironmentsLocale) {
  testing_support::TempDir dir;
  const std::string table = (dir.path() / "numbers.csv").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game opens it. The quotes keep 1,5 in one cell.
  std::ofstream(table, std::ios::binary) << "v\n\"1,5\"\n2.5\n";
  const ScopedEnv path("LOCPATH", GeneratedLocales::folder().string());
  // LC_ALL overrides LANG and the other LC_ variables, so the machine's own settings cannot change
  // the result.
  const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
  const testing_support::GameRun run = testing_support::runGame("--dump-table " + table);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "[{\"v\":[\"float\",1.5]},{\"v\":[\"float\",25.0]}]\n");
}

}  // namespace
