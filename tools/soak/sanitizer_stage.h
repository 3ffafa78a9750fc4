#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/soak/stage_report.h"

namespace soak {

struct SanitizerSettings {
  // The game built with the address, undefined-behaviour and leak sanitizers.
  std::string exe;
  int levels = 100;
  // Frames each side-mode bot plays.
  std::int64_t sideFrames = 7200;
  std::uint64_t seed = 1;
  std::filesystem::path work;
};

// The tower bot plays `levels` levels and the two side-mode bots play their modes, each run
// under the sanitizers, which must report nothing; each bot must really have played.
void runSanitizerStage(const SanitizerSettings& settings, StageReport& report);

}  // namespace soak
