#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/soak/stage_report.h"

namespace soak {

struct KillSettings {
  std::string exe;
  int kills = 1000;
  // A fresh data folder after this many kills, so that first saves are killed too.
  int killsPerLife = 25;
  // After the writer says where it continues from, the kill lands within this time.
  std::chrono::microseconds window{30000};
  // One kill in this many, and the first of each folder, lands at a random moment of the start
  // instead (loading, clean-up, the first sign-in's profile).
  int startKillEvery = 10;
  std::uint64_t seed = 1;
  std::filesystem::path work;
};

// Runs the game's store writer (--write-stores) and SIGKILLs it at random moments, again and
// again on the same folder; after each kill the stores must load without a complaint and hold a
// whole step, the last the game logged as saved or the one it was finishing, and the next run
// must continue from exactly that.
void runKillStage(const KillSettings& settings, StageReport& report);

}  // namespace soak
