#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

// One cell of a text table: text, a 32-bit whole number or a 32-bit floating-point number.
using CsvValue = std::variant<std::string, std::int32_t, float>;

// One kept line: column name, exactly as the header spells it, to the line's cell in that column.
// Columns the line had no cell for are absent.
using CsvRow = std::map<std::string, CsvValue, std::less<>>;

// The kept lines in order; a row's index is the row number the texts are looked up by.
using CsvTable = std::vector<CsvRow>;
