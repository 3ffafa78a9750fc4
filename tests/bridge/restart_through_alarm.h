#pragma once

#include <cstdint>
#include <string_view>

#include "platform/bridge/bridge.h"

namespace bridge_tests {

struct RestartOutcome {
  int failedStep = 0;  // 0 when every step went through
  std::int64_t triggerMs = 0;
};

// The game's restart through the alarm service, step by step as the language choice takes it,
// giving back every reference on every way out.
RestartOutcome restartThroughAlarm(engine::bridge::Bridge& bridge, std::string_view packageName);

}  // namespace bridge_tests
