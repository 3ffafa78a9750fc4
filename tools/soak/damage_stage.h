#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/soak/stage_report.h"

namespace soak {

struct DamageSettings {
  std::string exe;
  // Truncations of each store: every length when 0, else this many lengths spread over the file.
  int truncations = 0;
  // Bit flips of each store, at random bits.
  int flips = 300;
  int jobs = 8;
  std::uint64_t seed = 1;
  std::filesystem::path work;
};

// Starts the game on a folder in which one store is damaged (truncated, or one bit flipped) and
// the others are whole: the game must start and run, a store that cannot be read whole must be
// kept aside byte for byte, and the others must be left alone.
void runDamageStage(const DamageSettings& settings, StageReport& report);

}  // namespace soak
