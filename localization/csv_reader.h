#pragma once

#include <array>
#include <string_view>

#include "localization/csv_table.h"

// Reads the game's comma-separated text tables. It knows nothing of languages: a header line
// names the columns, every later line that does not begin with a comma is a row.
class CSVReader {
 public:
  // The split points, in the common pattern syntax. The scanner in csv_split.h finds exactly
  // these without a pattern engine, whose look-ahead per comma is quadratic and recursive.
  // A comma followed by an even number of double quotes up to the end of its line:
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  // One line break, the alternatives tried in this order:
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  // What a data cell loses at both ends.
  static constexpr std::array<char, 1> TRIM_CHARS = {'"'};

  // The table in the text asset "csv/<file>.csv"; a missing or unreadable asset gives the empty
  // table, without a word, and the caller finds none of its rows.
  static CsvTable Read(std::string_view file);

  // The table in `text` (UTF-8, a byte-order mark at its start ignored): lines split first, then cells, so a quoted
  // cell never holds a line break. Fewer than two lines give the empty table. Header cells name their columns raw; a
  // later column of the same name wins. Each row holds the cells below both its line's and the header's cell count.
  static CsvTable ReadText(std::string_view text);
};
