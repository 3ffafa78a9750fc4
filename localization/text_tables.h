#pragma once

#include <memory>
#include <string_view>

#include "localization/csv_table.h"

// The game's text tables, cached once read. Each scene's language components look up their rows
// as the scene starts, several of them in the same table; a table is parsed once, not by each of
// them and again at every scene load. A table whose file has changed (another file found, or a
// new size or time) is read again.
namespace text_tables {

// The tables the scenes read.
inline constexpr std::string_view kGameTables[] = {"expp", "localgameplay"};

// The table in the text asset "csv/<name>.csv", as CSVReader::Read gives it: empty when the
// asset is missing or unreadable. Safe to call from any thread.
std::shared_ptr<const CsvTable> get(std::string_view name);

// Reads the game's tables into the kept ones; the application runs it on a worker thread while
// the window opens, so that the first scene finds them read.
void readGameTables();

}  // namespace text_tables
