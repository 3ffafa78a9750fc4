/*
 * Collects quoted includes by plain text search, with no preprocessing, so one inside an inactive
 * #if counts too. A file that cannot be opened gives an empty list.
 */
#include "tests/layers/source_includes.h"

#include <fstream>

namespace layers_testing {

std::vector<std::string> includesOf(const std::filesystem::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  std::string line;
  const std::string directive = "#include \"";
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    // Indentation is allowed: with two leading spaces, the path begins at 2 + 10 = 12.
    if (start == std::string::npos || line.compare(start, directive.size(), directive) != 0) continue;
    const auto begin = start + directive.size();
    const auto end = line.find('"', begin);
    if (end != std::string::npos) out.push_back(line.substr(begin, end - begin));
  }
  return out;
}

}  // namespace layers_testing
