/*
 * Keeps parsed tables in a process-wide map by name, each beside the path, size and time of its
 * file. get() takes these facts from the disk on every call and hands out the kept table when they
 * match; otherwise it parses the file and replaces the entry. Callers share ownership, so a
 * replaced table lives on for those still holding it.
 */
#include "localization/text_tables.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "localization/csv_reader.h"
#include "platform/core/assets.h"

namespace text_tables {
namespace {

// What a kept table was read from.
struct Source {
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const Source&) const = default;
};

struct Kept {
  Source source;
  std::shared_ptr<const CsvTable> table;
};

// An error on either query counts as no source: get() then returns the empty table and leaves a
// kept one in place.
std::optional<Source> sourceOf(std::string_view name) {
  const std::optional<std::filesystem::path> path = engine::findAsset("csv/" + std::string(name) + ".csv");
  if (!path) return std::nullopt;
  std::error_code error;
  Source source{*path, std::filesystem::file_size(*path, error), {}};
  if (error) return std::nullopt;
  source.time = std::filesystem::last_write_time(*path, error);
  if (error) return std::nullopt;
  return source;
}

std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::map<std::string, Kept, std::less<>>& kept() {
  static std::map<std::string, Kept, std::less<>> tables;
  return tables;
}

}  // namespace

std::shared_ptr<const CsvTable> get(std::string_view name) {
  static const auto empty = std::make_shared<const CsvTable>();
  // Taken before the parse: if the file changes in between, the old facts stay with the new text,
  // and the next call sees the mismatch and reads again.
  const std::optional<Source> source = sourceOf(name);
  if (!source) return empty;
  // Held while a table is parsed: a caller that needs it waits for the one parse.
  const std::lock_guard<std::mutex> hold(lock());
  auto it = kept().find(name);
  if (it != kept().end() && it->second.source == *source) return it->second.table;
  auto table = std::make_shared<const CsvTable>(CSVReader::Read(name));
  kept().insert_or_assign(std::string(name), Kept{*source, table});
  return table;
}

void readGameTables() {
  for (std::string_view name : kGameTables) get(name);
}

}  // namespace text_tables
