/*
 * Reads a CSV text by regular expressions alone: the text is split into lines, each line into
 * cells, and each cell is stripped of quotes and turned into a whole number, a float or a text.
 * The first line gives the column names for the rows after it. The splitting patterns come from
 * CSVReader, so a change there changes this reading too.
 */
#include "tests/support/csv_regex_oracle.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "localization/csv_reader.h"

namespace testing_support {
namespace {

// Pieces between the matches, empty ones included, the last one too.
std::vector<std::string> regexSplit(const std::string& text, const std::regex& pattern) {
  // Each match closes one piece, so n matches give n + 1: "a,,b" split at commas gives "a", "" and
  // "b". Even an empty text gives one piece, which is why readCsvWithRegex can use cells[0]
  // unchecked.
  std::vector<std::string> pieces;
  auto pieceStart = text.cbegin();
  for (auto match = std::sregex_iterator(text.cbegin(), text.cend(), pattern); match != std::sregex_iterator();
       ++match) {
    pieces.emplace_back(pieceStart, (*match)[0].first);
    pieceStart = (*match)[0].second;
  }
  pieces.emplace_back(pieceStart, text.cend());
  return pieces;
}

std::string unquote(const std::string& cell) {
  // Quotes go only in runs at either end, those inside stay, and backslashes go everywhere:
  // ""a\b"" becomes ab.
  static const std::regex leading("^\"+");
  static const std::regex trailing("\"+$");
  static const std::regex backslash(R"(\\)");
  return std::regex_replace(std::regex_replace(std::regex_replace(cell, leading, ""), trailing, ""), backslash, "");
}

CsvValue valueOf(std::string cell) {
  // Group 2 holds the digits without leading zeros but always keeps one: "007" gives "7" and "000"
  // gives "0".
  static const std::regex whole("^[ \t\n\v\f\r]*([+-]?)0*([0-9]+)[ \t\n\v\f\r]*$");
  static const std::regex number(
      "^[ \t\n\v\f\r]*[+-]?([0-9]+(\\.[0-9]+)?|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \t\n\v\f\r]*$|"
      "^[ \t\n\v\f\r]*[+-]?(inf|infinity|nan)[ \t\n\v\f\r]*$",
      std::regex::icase);
  std::smatch parts;
  // Ten digits are enough for any 32-bit value and cannot overflow stoll. 2147483648 passes here,
  // fails the range test and becomes a float below; -2147483648 stays whole.
  if (std::regex_match(cell, parts, whole) && parts[2].length() <= 10) {
    const long long magnitude = std::stoll(parts[2].str());
    const long long value = parts[1] == "-" ? -magnitude : magnitude;
    if (value >= -2147483648LL && value <= 2147483647LL) return static_cast<std::int32_t>(value);
  }
  if (std::regex_match(cell, number)) return std::strtof(cell.c_str(), nullptr);
  return cell;
}

}  // namespace

std::vector<std::string> splitLinesWithRegex(std::string_view text) {
  static const std::regex lineBreak{std::string(CSVReader::LINE_SPLIT_RE)};
  return regexSplit(std::string(text), lineBreak);
}

std::vector<std::string> splitCellsWithRegex(std::string_view line) {
  static const std::regex comma{std::string(CSVReader::SPLIT_RE)};
  return regexSplit(std::string(line), comma);
}

CsvValue cellValueWithRegex(const std::string& rawCell) { return valueOf(unquote(rawCell)); }

CsvTable readCsvWithRegex(std::string_view text) {
  CsvTable table;
  const std::vector<std::string> lines = splitLinesWithRegex(text);
  if (lines.size() < 2) return table;
  const std::vector<std::string> header = splitCellsWithRegex(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = splitCellsWithRegex(lines[i]);
    // Tested on the raw cell: a blank line is skipped, while a first cell of two quotes is not
    // empty yet and keeps its row.
    if (cells[0].empty()) continue;
    CsvRow row;
    // Cells beyond the header are dropped, and columns a short line does not reach get no entry in
    // the row.
    for (std::size_t j = 0; j < std::min(header.size(), cells.size()); ++j) {
      // When a column name occurs twice, the later cell wins. Names are used raw, with any quotes
      // left on.
      row.insert_or_assign(header[j], cellValueWithRegex(cells[j]));
    }
    table.push_back(std::move(row));
  }
  return table;
}

}  // namespace testing_support
