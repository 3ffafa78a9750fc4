/*
 * Turns a raw cell into a table value: unquoteCsvCell cleans the text, then csvCellValue picks the
 * type.
 */
#include "localization/csv_cell.h"

#include <algorithm>
#include <optional>

#include "localization/csv_number.h"

std::string unquoteCsvCell(std::string_view raw, std::string_view trimChars) {
  const std::size_t first = raw.find_first_not_of(trimChars);
  if (first == std::string_view::npos) return {};
  const std::string_view inner = raw.substr(first, raw.find_last_not_of(trimChars) - first + 1);
  std::string cell;
  cell.reserve(inner.size());
  std::copy_if(inner.begin(), inner.end(), std::back_inserter(cell), [](char c) { return c != '\\'; });
  return cell;
}

CsvValue csvCellValue(std::string text) {
  // Whole numbers go first because the float reader accepts them too: "12" stays an integer, while
  // "2147483648" is too large and becomes a float.
  if (std::optional<std::int32_t> whole = readCsvInt(text)) return *whole;
  if (std::optional<float> number = readCsvFloat(text)) return *number;
  return text;
}
