/*
 * Turns a parsed text table into JSON and prints it as one line, reading the file whole before
 * anything is parsed.
 */
#include "app/table_dump.h"

#include <cmath>
#include <optional>

#include "localization/csv_reader.h"
#include "localization/text_file.h"

namespace {

TableJson floatJson(float value) {
  if (std::isnan(value)) return "nan";
  // Left as numbers, non-finite floats would be dumped as null and the three cases could not be
  // told apart.
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return value;
}

TableJson cellJson(const CsvValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return TableJson::array({"text", *text});
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return TableJson::array({"int", *whole});
  return TableJson::array({"float", floatJson(std::get<float>(value))});
}

}  // namespace

TableJson tableJson(const CsvTable& table) {
  TableJson rows = TableJson::array();
  for (const CsvRow& row : table) {
    TableJson cells = TableJson::object();
    for (const auto& [column, value] : row) cells[column] = cellJson(value);
    // A row without cells still adds an empty object, so an index in the list stays the row's
    // index in the table.
    rows.push_back(std::move(cells));
  }
  return rows;
}

int dumpTable(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    err << "ringfall: cannot read the table file '" << path << "'\n";
    return 1;
  }
  // A table's bytes need not be UTF-8; JSON gets U+FFFD for what is not.
  out << tableJson(CSVReader::ReadText(*text)).dump(-1, ' ', false, TableJson::error_handler_t::replace) << '\n';
  // A write that failed also gives 1, with nothing on err.
  return out ? 0 : 1;
}
