#pragma once

#include <cstdint>
#include <vector>

#include "platform/bridge/launcher.h"

namespace bridge_tests {

// Keeps what it was asked instead of starting anything.
struct FakeLauncher : engine::bridge::Launcher {
  struct Log {
    std::vector<std::int64_t> triggers;
    int endings = 0;
  };
  explicit FakeLauncher(Log& log) : log(log) {}
  bool schedule(std::int64_t triggerWallMs) override {
    log.triggers.push_back(triggerWallMs);
    return true;
  }
  void processEnding() override { ++log.endings; }
  Log& log;
};

}  // namespace bridge_tests
