// The text-table scanner against the same rules run by std::regex: the lines, the cells of each
// line, the value of each cell and the whole table must come out exactly equal.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "localization/csv_cell.h"
#include "localization/csv_reader.h"
#include "localization/csv_split.h"
#include "tests/support/csv_regex_oracle.h"

namespace {

// libstdc++'s regex engine recurses once per character it looks ahead over; longer texts are
// only read, for crashes.
constexpr std::size_t kOracleLimit = 128;

// Equal types and values; floats bit for bit, except that any not-a-number equals another.
bool sameValue(const CsvValue& a, const CsvValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    if (std::isnan(*x) || std::isnan(y)) return std::isnan(*x) && std::isnan(y);
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(y);
  }
  return a == b;
}

bool samePieces(const std::vector<std::string_view>& scanned, const std::vector<std::string>& matched) {
  return scanned.size() == matched.size() && std::equal(scanned.begin(), scanned.end(), matched.begin());
}

bool sameTable(const CsvTable& a, const CsvTable& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const CsvRow& x, const CsvRow& y) {
           return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const auto& p, const auto& q) {
                    return p.first == q.first && sameValue(p.second, q.second);
                  });
         });
}

void compareWithPatterns(std::string_view text) {
  const std::string_view trimChars(CSVReader::TRIM_CHARS.data(), CSVReader::TRIM_CHARS.size());
  const std::vector<std::string_view> lines = splitCsvLines(text);
  fuzz::check(samePieces(lines, testing_support::splitLinesWithRegex(text)), "lines differ", text);
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> cells = splitCsvCells(line);
    fuzz::check(samePieces(cells, testing_support::splitCellsWithRegex(line)), "cells differ", text);
    for (const std::string_view cell : cells) {
      const CsvValue scanned = csvCellValue(unquoteCsvCell(cell, trimChars));
      const CsvValue matched = testing_support::cellValueWithRegex(std::string(cell));
      fuzz::check(sameValue(scanned, matched), "cell values differ", text);
    }
  }
  fuzz::check(sameTable(CSVReader::ReadText(text), testing_support::readCsvWithRegex(text)), "tables differ", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytes(data, size);
  if (size > kOracleLimit) {
    (void)CSVReader::ReadText(text);
    return 0;
  }
  compareWithPatterns(text);
  return 0;
}
