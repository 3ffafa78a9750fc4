#include <gtest/gtest.h>

#include <random>
#include <string>

#include "localization/csv_reader.h"
#include "tests/localization/table_compare.h"
#include "tests/support/csv_regex_oracle.h"

namespace {

// Short texts from the characters that matter to the rules: breaks, commas, quotes, backslashes,
// spaces and the makings of numbers.
std::string generatedText(std::mt19937& random) {
  static constexpr char kAlphabet[] = {'a', ',', '"', '\\', ' ', '\r', '\n', '1', '.', 'e', '-'};
  std::uniform_int_distribution<std::size_t> length(0, 40);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = kAlphabet[pick(random)];
  return text;
}

TEST(CsvRegexAgreement, GeneratedTextsReadTheSameAsWithThePatterns) {
  std::mt19937 random(20240611);
  int rowsSeen = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = generatedText(random);
    const CsvTable scanned = CSVReader::ReadText(text);
    const CsvTable matched = testing_support::readCsvWithRegex(text);
    ASSERT_TRUE(csv_testing::sameTable(scanned, matched))
        << "text: " << csv_testing::visible(text) << "\n  scanner: " << csv_testing::describe(scanned)
        << "\n  regex:   " << csv_testing::describe(matched);
    rowsSeen += static_cast<int>(scanned.size());
  }
  // The generator must reach past the header often enough for the comparison to mean something.
  EXPECT_GT(rowsSeen, 4000);
}

}  // namespace
