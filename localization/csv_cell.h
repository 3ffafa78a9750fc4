#pragma once

#include <string>
#include <string_view>

#include "localization/csv_table.h"

// A data cell as the table keeps it: every character of `trimChars` taken off its start, then
// off its end (all of them, not one on each side), then every backslash removed. Nothing else
// changes: spaces stay, doubled quotes inside stay doubled.
std::string unquoteCsvCell(std::string_view raw, std::string_view trimChars);

// The value of an unquoted cell: a 32-bit whole number if it reads as one, else a 32-bit
// floating-point number if it reads as one, else the text (see csv_number.h).
CsvValue csvCellValue(std::string text);
