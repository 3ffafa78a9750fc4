#include "localization/csv_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "localization/csv_cell.h"
#include "localization/csv_split.h"
#include "localization/text_file.h"
#include "platform/core/assets.h"

CsvTable CSVReader::Read(std::string_view file) {
  const std::optional<std::filesystem::path> path = engine::findAsset("csv/" + std::string(file) + ".csv");
  if (!path) return {};
  const std::optional<std::string> text = readWholeFile(*path);
  if (!text) return {};
  return ReadText(*text);
}

CsvTable CSVReader::ReadText(std::string_view text) {
  CsvTable table;
  // Spreadsheets save UTF-8 with a byte-order mark; it belongs to the encoding, not to the first
  // column's name.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = splitCsvLines(text);
  if (lines.size() < 2) return table;
  const std::vector<std::string_view> header = splitCsvCells(lines[0]);
  const std::string_view trimChars(TRIM_CHARS.data(), TRIM_CHARS.size());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = splitCsvCells(lines[i]);
    // Drops blank lines and lines that begin with a comma; later rows move up.
    if (cells.front().empty()) continue;
    CsvRow row;
    const std::size_t count = std::min(header.size(), cells.size());
    for (std::size_t j = 0; j < count; ++j) {
      row.insert_or_assign(std::string(header[j]), csvCellValue(unquoteCsvCell(cells[j], trimChars)));
    }
    table.push_back(std::move(row));
  }
  return table;
}
