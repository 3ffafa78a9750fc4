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
  // A scripted input file played into the frames (see app/input_script/input_script.h).
  std::optional<std::string> inputScript;
  // Draw through SDL's offscreen driver and write the last frame to this PNG.
  std::optional<std::string> screenshot;
  std::optional<std::uint64_t> seed;
  engine::Platform platform = engine::Platform::Desktop;
  std::vector<std::pair<std::string, std::int32_t>> prefs;
  // The bot plays the tower game; with `levels`, the run ends after that many completed levels.
  bool autoplay = false;
  std::optional<std::int64_t> levels;
  // A fixed timing scenario (see app/scenario/bounce_turn.h); it runs headless in "GameScene".
  std::optional<std::string> scenario;
  // Print the text table in this file as the game reads it, then exit.
  std::optional<std::string> dumpTable;
  // Report every text problem of the 30 languages, then exit.
  bool checkTexts = false;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, set when options is empty
};

ParseResult parseOptions(int argc, const char* const* argv);
std::string usage();
