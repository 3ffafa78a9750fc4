#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "localization/csv_table.h"

// A table as JSON: a list of rows, each an object of column name to [kind, value] with kind
// "text", "int" or "float". Floats keep their float precision; an infinity or not-a-number has
// the value "inf", "-inf" or "nan", which JSON has no numbers for.
using TableJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
TableJson tableJson(const CsvTable& table);

// `--dump-table FILE`: reads FILE's bytes as the game reads a text table and prints the table as
// one line of JSON on `out`. 0 when done; 1 with a line on `err` when FILE cannot be read.
int dumpTable(const std::string& path, std::ostream& out, std::ostream& err);
