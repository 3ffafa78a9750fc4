#pragma once

#include <string>

#include "localization/csv_table.h"

namespace csv_testing {

// Equal tables, where a not-a-number cell equals another not-a-number cell.
bool sameTable(const CsvTable& a, const CsvTable& b);

// The table in a readable form for failure messages, e.g. [{en: "Hi", n: int 7}].
std::string describe(const CsvTable& table);

// Control characters spelled out, for showing generated input.
std::string visible(const std::string& text);

}  // namespace csv_testing
