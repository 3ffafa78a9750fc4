#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/app_services.h"

// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::string> scene;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  engine::Platform platform = engine::Platform::Desktop;
  std::vector<std::pair<std::string, std::int32_t>> prefs;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, set when options is empty
};

ParseResult parseOptions(int argc, const char* const* argv);
std::string usage();
