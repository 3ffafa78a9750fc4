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
  // The device language the game is told, instead of the system's.
  std::optional<engine::SystemLanguage> deviceLanguage;
  // With --platform android: the numbered step of the restart through the alarm service whose
  // framework calls fail.
  std::optional<int> bridgeFail;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, set when options is empty
};

ParseResult parseOptions(int argc, const char* const* argv);
std::string usage();
