/*
 * Performs the restart as a chain of bridge calls: find the launch intent, wrap it in a pending
 * intent, set an alarm for it one second ahead, then finish the activity and kill the process.
 * Each result is checked before the next call uses it, and the first failure returns its step
 * number. Objects and classes are held in local wrappers, so each return path releases what was
 * acquired so far, newest first.
 */
#include "tests/bridge/restart_through_alarm.h"

#include <string>

#include "platform/core/log.h"

namespace bridge_tests {

using namespace engine::bridge;

RestartOutcome restartThroughAlarm(Bridge& bridge, std::string_view packageName) {
  RestartOutcome outcome;
  // Records the step and returns a copy of the outcome. A triggerMs already computed is kept, so
  // failures from step 7 on still report it, while earlier ones report 0.
  auto failAt = [&](int step) {
    outcome.failedStep = step;
    return outcome;
  };
  auto activity = holdObject(bridge, bridge.currentActivity());
  if (!activity) return failAt(1);
  auto packageManager = holdObject(bridge, bridge.call(activity->get(), "getPackageManager"));
  if (!packageManager) return failAt(2);
  auto intent =
      holdObject(bridge, bridge.call(packageManager->get(), "getLaunchIntentForPackage", {std::string(packageName)}));
  // Shares number 2 with the package manager, as both calls belong to the same step.
  if (!intent) return failAt(2);
  // setFlags returns an Intent reference that isn't needed; discardValue releases it, and dropping
  // the result unreleased would leave a live reference.
  if (!discardValue(bridge, bridge.call(intent->get(), "setFlags", {0x20000000}))) return failAt(3);
  auto pendingIntentClass = holdObject(bridge, bridge.findClass("android.app.PendingIntent"));
  if (!pendingIntentClass) return failAt(4);
  auto pendingIntent = holdObject(bridge, bridge.callStatic(pendingIntentClass->get(), "getActivity",
                                                            {activity->get(), 0, intent->get(), 0x8000000}));
  if (!pendingIntent) return failAt(4);
  auto alarmManager = holdObject(bridge, bridge.call(activity->get(), "getSystemService", {"alarm"}));
  if (!alarmManager) return failAt(5);
  auto systemClass = holdObject(bridge, bridge.findClass("java.lang.System"));
  if (!systemClass) return failAt(6);
  auto now = valueAs<std::int64_t>(bridge.callStatic(systemClass->get(), "currentTimeMillis"));
  if (!now) return failAt(6);
  // Milliseconds since 1970 need 64 bits: a reading of 1700000000000 gives a trigger of
  // 1700000001000, far beyond a 32-bit int.
  outcome.triggerMs = *now + 1000;
  if (!discardValue(bridge, bridge.call(alarmManager->get(), "set", {1, outcome.triggerMs, pendingIntent->get()})))
    return failAt(7);
  engine::log::error("alarm_manager set time " + std::to_string(outcome.triggerMs));
  // The alarm has to be set before this point, since finishing and killing the process leave
  // nothing to arrange the relaunch. The number jumps from 7 to 9 because the log line above is
  // step 8 and can't fail.
  if (!discardValue(bridge, bridge.call(activity->get(), "finish"))) return failAt(9);
  auto processClass = holdObject(bridge, bridge.findClass("android.os.Process"));
  if (!processClass) return failAt(10);
  auto pid = valueAs<std::int32_t>(bridge.callStatic(processClass->get(), "myPid"));
  if (!pid) return failAt(10);
  if (!discardValue(bridge, bridge.callStatic(processClass->get(), "killProcess", {*pid}))) return failAt(10);
  return outcome;
}

}  // namespace bridge_tests
