/*
 * Maps a step number to a fixed list of call keys, which failRestartStep adds to the calls to
 * refuse. The spans point at constants of static lifetime, so they stay valid after the return.
 */
#include "platform/bridge/restart_steps.h"

#include <array>

namespace engine::bridge {
namespace {

constexpr std::array<std::string_view, 1> kActivity{"getCurrentActivity"};
constexpr std::array<std::string_view, 2> kLaunchIntent{"Activity.getPackageManager",
                                                        "PackageManager.getLaunchIntentForPackage"};
constexpr std::array<std::string_view, 1> kFlags{"Intent.setFlags"};
// A static method is keyed by the full class name, an instance method by the short one, as in
// "AlarmManager.set". Keys are compared whole, so the short name here would not match the static
// call.
constexpr std::array<std::string_view, 1> kPendingIntent{"android.app.PendingIntent.getActivity"};
constexpr std::array<std::string_view, 1> kAlarmService{"Activity.getSystemService"};
constexpr std::array<std::string_view, 1> kTime{"java.lang.System.currentTimeMillis"};
constexpr std::array<std::string_view, 1> kAlarm{"AlarmManager.set"};
constexpr std::array<std::string_view, 1> kFinish{"Activity.finish"};
constexpr std::array<std::string_view, 2> kKill{"android.os.Process.myPid", "android.os.Process.killProcess"};

}  // namespace

std::span<const std::string_view> restartStepCalls(int step) {
  switch (step) {
    case 1: return kActivity;
    case 2: return kLaunchIntent;
    case 3: return kFlags;
    case 4: return kPendingIntent;
    case 5: return kAlarmService;
    case 6: return kTime;
    case 7: return kAlarm;
    case 9: return kFinish;
    case 10: return kKill;
    default: return {};
  }
}

}  // namespace engine::bridge
