/*
 * Looks up one table cell and, on a miss, words the reason with its row and column.
 */
#include "localization/table_text.h"

#include <variant>

TableText tableText(const CsvTable& table, std::size_t row, std::string_view column) {
  TableText out;
  const std::string where = "row " + std::to_string(row) + ", column '" + std::string(column) + "'";
  if (row >= table.size()) {
    out.problem = where + ": the table has " + std::to_string(table.size()) + " rows";
    return out;
  }
  const auto cell = table[row].find(column);
  if (cell == table[row].end()) {
    out.problem = where + ": no such cell";
    return out;
  }
  // The pointer aims into the table, so the result must not outlive it.
  out.text = std::get_if<std::string>(&cell->second);
  if (!out.text) out.problem = where + ": a number where a text belongs";
  return out;
}
