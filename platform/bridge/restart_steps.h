#pragma once

#include <span>
#include <string_view>

namespace engine::bridge {

// The game restarts itself on the phone in numbered steps: 1 reach the activity; 2 its package
// manager and the application's launch intent; 3 the intent's flags; 4 a pending intent for it;
// 5 the alarm service; 6 the time; 7 the alarm; 8 a log line; 9 finish the activity; 10 the
// process's id and its end; 11 give the activity back. These are the framework calls of a step,
// named as the simulated framework keys them (see SimulatedAndroid::failCalls); empty for the
// steps that call no framework method (8 and 11, and numbers that are no step).
std::span<const std::string_view> restartStepCalls(int step);

}  // namespace engine::bridge
