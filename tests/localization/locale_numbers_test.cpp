/*
 * Checks how the CSV reader turns cells into numbers under different `LC_NUMERIC` locales, whose
 * decimal and group separators it follows. Each test switches the locale of the whole process
 * through a guard object, reads single cells, and gets the old locale back when the guard goes out
 * of scope.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <string>

#include "localization/csv_reader.h"

namespace {

// Switches LC_NUMERIC to the first of `names` that is installed, and back at the end.
class NumericLocale {
 public:
  // Passing null asks for the current name without changing it. The name is copied into a string
  // because a later `setlocale` call may overwrite the buffer it points to.
  explicit NumericLocale(std::initializer_list<const char*> names) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : names) {
      // A failed call returns null and leaves the locale as it was, so the next name can be tried.
      if (std::setlocale(LC_NUMERIC, name)) {
        active_ = true;
        return;
      }
    }
  }
  ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// A cell that contains a comma must come with its own quotes, or the reader would split it into
// two cells.
CsvValue cellOf(const std::string& cell) { return CSVReader::ReadText("v\n" + cell).at(0).at("v"); }

TEST(CsvLocaleNumbers, CommaGroupsInAnEnglishLocale) {
  NumericLocale locale({"en_US.UTF-8", "en_US.utf8", "en_GB.UTF-8", "en_GB.utf8"});
  if (!locale.active()) GTEST_SKIP() << "no English locale installed";
  // A grouped number is read as a float even when it is whole, whereas plain 1234 below stays an
  // integer.
  EXPECT_EQ(cellOf("\"1,234\""), CsvValue(1234.0f));
  EXPECT_EQ(cellOf("\"-1,234,567.5\""), CsvValue(-1234567.5f));
  EXPECT_EQ(cellOf("1234"), CsvValue(1234));
  EXPECT_EQ(cellOf("2.5"), CsvValue(2.5f));
  // A separator must stand between digits.
  EXPECT_EQ(cellOf("\"12,\""), CsvValue(std::string("12,")));
  EXPECT_EQ(cellOf("\",12\""), CsvValue(std::string(",12")));
}

TEST(CsvLocaleNumbers, DecimalCommaInAGermanLocale) {
  NumericLocale locale({"de_DE.UTF-8", "de_DE.utf8"});
  if (!locale.active()) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(cellOf("\"1,5\""), CsvValue(1.5f));
  // The point is the group separator here, so 1.500 means fifteen hundred.
  EXPECT_EQ(cellOf("1.500"), CsvValue(1500.0f));
  EXPECT_EQ(cellOf("\"1.234,25\""), CsvValue(1234.25f));
  EXPECT_EQ(cellOf("\"1,\""), CsvValue(std::string("1,")));
}

TEST(CsvLocaleNumbers, TheCLocaleHasNoGroupSeparator) {
  NumericLocale locale({"C"});
  // The "C" locale exists on every system, so its absence is a failure and not a reason to skip.
  ASSERT_TRUE(locale.active());
  EXPECT_EQ(cellOf("\"1,234\""), CsvValue(std::string("1,234")));
  EXPECT_EQ(cellOf("\"1,5\""), CsvValue(std::string("1,5")));
}

}  // namespace
