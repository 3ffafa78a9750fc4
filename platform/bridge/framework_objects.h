#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::bridge {

// What an intent carries, as far as the game's intents go.
struct IntentData {
  std::string action;
  std::string type;
  std::string package;  // the application it launches, for a launch intent
  std::int32_t flags = 0;
  std::map<std::string, std::string> extras;
  // For a chooser: the intent the player picks an application for.
  std::shared_ptr<const IntentData> target;
};

// An object of the simulated framework. A class is an object too (of "java.lang.Class").
struct FrameworkObject {
  std::string className;
  std::string classNamed;  // for a class: the class it stands for
  IntentData intent;       // for an intent, and for a pending intent the intent it starts
  std::int32_t requestCode = 0;
  std::int32_t pendingFlags = 0;

  bool isClass() const { return !classNamed.empty(); }
  // "Activity" for "android.app.Activity": how instances read in the call list.
  std::string_view shortName() const;
  // The class or one it extends.
  bool isA(std::string_view name) const;
};

// An alarm as AlarmManager.set received it.
struct AlarmRecord {
  std::int32_t type = 0;
  std::int64_t triggerMs = 0;
  std::int64_t triggerWallMs = 0;  // the same moment on the wall clock
  IntentData intent;
  std::int32_t requestCode = 0;  // of the pending intent
  bool launchesApplication = false;
};

namespace classes {
inline constexpr std::string_view kClass = "java.lang.Class";
inline constexpr std::string_view kActivity = "android.app.Activity";
inline constexpr std::string_view kContext = "android.content.Context";
inline constexpr std::string_view kPackageManager = "android.content.pm.PackageManager";
inline constexpr std::string_view kIntent = "android.content.Intent";
inline constexpr std::string_view kPendingIntent = "android.app.PendingIntent";
inline constexpr std::string_view kAlarmManager = "android.app.AlarmManager";
inline constexpr std::string_view kSystem = "java.lang.System";
inline constexpr std::string_view kProcess = "android.os.Process";
}  // namespace classes

}  // namespace engine::bridge
