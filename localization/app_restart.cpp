#include <cstdint>
#include <string>

#include "localization/main_local.h"
#include "platform/app/app_services.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"

namespace {

using engine::bridge::Args;
using engine::bridge::Bridge;
using engine::bridge::holdObject;
using engine::bridge::ScopedRef;
using engine::bridge::valueAs;

constexpr std::int32_t kSingleTopFlag = 0x20000000;
constexpr std::int32_t kUpdateCurrentFlag = 0x8000000;
constexpr std::int32_t kWallClockAlarm = 1;
constexpr std::int64_t kRestartDelayMs = 1000;

// Logs why a step of the restart failed; the game then goes on in the chosen language's stead.
bool failed(const char* step, const std::string& why) {
  engine::log::warning(std::string("restart: ") + step + " failed: " + why);
  return false;
}

// The steps after reaching the activity; any failure ends them, and the references taken so
// far go back as the scopes close.
bool scheduleAndEnd(Bridge& bridge, const ScopedRef& activity) {
  auto packages = holdObject(bridge, bridge.call(activity.get(), "getPackageManager"));
  if (!packages) return failed("getPackageManager", packages.error());
  auto intent =
      holdObject(bridge, bridge.call(packages->get(), "getLaunchIntentForPackage", Args{engine::app().identifier()}));
  if (!intent) return failed("getLaunchIntentForPackage", intent.error());
  if (auto set = discardValue(bridge, bridge.call(intent->get(), "setFlags", Args{kSingleTopFlag})); !set)
    return failed("setFlags", set.error());

  auto pendingClass = holdObject(bridge, bridge.findClass("android.app.PendingIntent"));
  if (!pendingClass) return failed("android.app.PendingIntent", pendingClass.error());
  auto pending =
      holdObject(bridge, bridge.callStatic(pendingClass->get(), "getActivity",
                                           Args{activity.get(), std::int32_t{0}, intent->get(), kUpdateCurrentFlag}));
  if (!pending) return failed("PendingIntent.getActivity", pending.error());

  auto alarms = holdObject(bridge, bridge.call(activity.get(), "getSystemService", Args{std::string("alarm")}));
  if (!alarms) return failed("getSystemService", alarms.error());

  auto systemClass = holdObject(bridge, bridge.findClass("java.lang.System"));
  if (!systemClass) return failed("java.lang.System", systemClass.error());
  const auto now = valueAs<std::int64_t>(bridge.callStatic(systemClass->get(), "currentTimeMillis"));
  if (!now) return failed("currentTimeMillis", now.error());
  const std::int64_t trigger = *now + kRestartDelayMs;
  if (auto set =
          discardValue(bridge, bridge.call(alarms->get(), "set", Args{kWallClockAlarm, trigger, pending->get()}));
      !set)
    return failed("AlarmManager.set", set.error());
  engine::log::error("alarm_manager set time " + std::to_string(trigger));

  if (auto finish = discardValue(bridge, bridge.call(activity.get(), "finish")); !finish)
    return failed("finish", finish.error());
  auto processClass = holdObject(bridge, bridge.findClass("android.os.Process"));
  if (!processClass) return failed("android.os.Process", processClass.error());
  const auto pid = valueAs<std::int32_t>(bridge.callStatic(processClass->get(), "myPid"));
  if (!pid) return failed("myPid", pid.error());
  if (auto kill = discardValue(bridge, bridge.callStatic(processClass->get(), "killProcess", Args{*pid})); !kill)
    return failed("killProcess", kill.error());
  return true;
}

}  // namespace

// A fresh start a second from now through the phone's alarm service, then the end of this
// process; the new one fills its texts in the language just stored.
void MainLocal::AppRestart() {
  Bridge& bridge = engine::bridge::current();
  auto activity = holdObject(bridge, bridge.currentActivity());
  if (!activity) {
    failed("currentActivity", activity.error());
    return;
  }
  scheduleAndEnd(bridge, *activity);
}
