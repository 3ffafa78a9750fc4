/*
 * Writes, reads and lists small files for the preference tests, so that they can prepare a folder
 * and see what a store left in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace prefs_testing {

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed before the function returns and a
  // store opened next sees the whole text.
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names of the entries of `dir` that start with `prefix`.
inline std::set<std::string> namesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.insert(name);
  }
  return names;
}

}  // namespace prefs_testing
