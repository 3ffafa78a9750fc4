#include "localization/csv_split.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string_view> splitCsvLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isBreak(text[i])) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // A carriage return and a line feed together, in either order, make one break.
    const bool pair = i + 1 < text.size() && isBreak(text[i + 1]) && text[i + 1] != text[i];
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> splitCsvCells(std::string_view line) {
  // Counting the quotes once up front gives, at every position, the parity of the quotes still
  // ahead, without looking ahead from each comma (which is what makes a pattern engine slow here).
  std::size_t quotesAhead = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAhead;
    } else if (line[i] == ',' && quotesAhead % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}
