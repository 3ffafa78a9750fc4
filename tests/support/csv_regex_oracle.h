#pragma once

#include <string_view>

#include "localization/csv_table.h"

namespace testing_support {

// The text-table rules run by std::regex with CSVReader's own patterns, and the number syntax as
// patterns too, for the C locale: the reference the scanner is compared with and measured
// against. Short lines only: libstdc++'s engine recurses once per character it looks ahead over.
CsvTable readCsvWithRegex(std::string_view text);

}  // namespace testing_support
