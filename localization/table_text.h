#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "localization/csv_table.h"

// The text of one cell, or the reason there is none: the row is beyond the table, the row has no
// cell in that column, or the cell is a number.
struct TableText {
  const std::string* text = nullptr;
  std::string problem;
  explicit operator bool() const { return text != nullptr; }
};

TableText tableText(const CsvTable& table, std::size_t row, std::string_view column);
