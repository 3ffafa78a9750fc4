/*
 * Scans the architecture notes line by line for one section's first table, and formats its rows as
 * Markdown again.
 */
#include "tests/support/notes_table.h"

#include <fstream>

namespace testing_support {
namespace {

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Starts past the leading bar and closes a cell at each later one, so "| a |  b |" becomes "a |
// b". Text after the last bar is dropped.
std::string cellsOf(const std::string& line) {
  std::string row;
  std::size_t from = 1;
  for (std::size_t bar = line.find('|', from); bar != std::string::npos; bar = line.find('|', from)) {
    row += (from == 1 ? "" : " | ") + trimmed(line.substr(from, bar - from));
    from = bar + 1;
  }
  return row;
}

}  // namespace

std::vector<std::string> notesTable(const std::string& section) {
  std::ifstream notes(std::string(RINGFALL_SOURCE_DIR) + "/docs/architecture.md");
  std::vector<std::string> rows;
  std::string line;
  bool inSection = false;
  bool headerSeen = false;
  while (std::getline(notes, line)) {
    if (line.rfind("## ", 0) == 0) {
      if (headerSeen) break;
      // The whole line must equal `section`, "## " included. Other text before the table is
      // skipped, but once the header was seen, the first line without a leading bar ends it.
      inSection = line == section;
      continue;
    }
    if (!inSection) continue;
    const bool tableLine = line.rfind("|", 0) == 0;
    if (!tableLine) {
      if (headerSeen) break;
      continue;
    }
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    // The rule is known by "|---" with no space after the bar.
    if (line.rfind("|---", 0) != 0) rows.push_back(cellsOf(line));
  }
  return rows;
}

std::string asMarkdown(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += "| " + row + " |\n";
  return text;
}

}  // namespace testing_support
