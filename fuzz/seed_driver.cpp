// Runs a target on every file of the corpus folders given, without libFuzzer, so the normal build
// keeps the targets compiling and the seeds passing. A folder without files is an error: a
// corpus that went missing must not pass by running nothing.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace {

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::vector<std::filesystem::path> files = filesIn(argv[i]);
    if (files.empty()) {
      std::fprintf(stderr, "no seed files in %s\n", argv[i]);
      return 1;
    }
    for (const auto& file : files) {
      const std::string input = contents(file);
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("%zu seed files of %s ran clean\n", files.size(), argv[i]);
  }
  return argc > 1 ? 0 : 1;
}
