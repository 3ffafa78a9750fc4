#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bridge/bridge_value.h"
#include "platform/bridge/framework_objects.h"
#include "platform/bridge/launcher.h"

namespace engine::bridge {

// A value on the framework's side of the bridge: objects themselves rather than references.
using Held = std::variant<Null, bool, std::int32_t, std::int64_t, std::string, std::shared_ptr<FrameworkObject>>;

// What the simulated classes act on: the one activity and its services, and what was asked of
// them.
struct FrameworkState {
  std::string packageName;
  std::shared_ptr<FrameworkObject> activity;
  std::shared_ptr<FrameworkObject> packageManager;
  std::shared_ptr<FrameworkObject> alarmManager;
  Launcher* launcher = nullptr;
  std::vector<AlarmRecord> alarms;
  std::vector<IntentData> startedActivities;
  std::function<void(const IntentData&)> onStartActivity;
  std::function<void()> onProcessEnd;
  bool ending = false;
};

// The classes of the phone's framework that the game uses, with the fields and methods it
// calls, acting as the phone would as far as a desktop can.
bool isKnownClass(std::string_view name);
Result<Held> staticFieldOf(const FrameworkState& state, std::string_view cls, std::string_view field);
Result<Held> construct(FrameworkState& state, std::string_view cls, const std::vector<Held>& args);
// `self` is null for a static method.
Result<Held> invoke(FrameworkState& state, const std::shared_ptr<FrameworkObject>& self, std::string_view cls,
                    std::string_view method, const std::vector<Held>& args);

}  // namespace engine::bridge
