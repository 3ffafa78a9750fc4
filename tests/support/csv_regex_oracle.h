#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/csv_table.h"

namespace testing_support {

// The text-table rules run by std::regex with CSVReader's own patterns, and the number syntax as
// patterns too, for the C locale: the reference the scanner is compared with and measured
// against. Short lines only: libstdc++'s engine recurses once per character it looks ahead over.
CsvTable readCsvWithRegex(std::string_view text);

// The steps of that reading on their own, for comparing the scanner piece by piece: the lines of a
// text, the cells of one line (empty pieces kept, the last one too), and the value of one raw cell.
std::vector<std::string> splitLinesWithRegex(std::string_view text);
std::vector<std::string> splitCellsWithRegex(std::string_view line);
CsvValue cellValueWithRegex(const std::string& rawCell);

}  // namespace testing_support
