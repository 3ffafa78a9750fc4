/*
 * Runs the game's restart against a simulated Android framework that records each call, and checks
 * the calls, the references still held, the alarm and the end of the process. A fake launcher and
 * a counting end handler stand in for the real effects, so the test process survives its own
 * restart. The tests cover a full restart, a failure at each step that can be made to fail, a
 * repeated alarm, and a framework without a launcher.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/bridge/restart_steps.h"
#include "platform/bridge/simulated_android.h"
#include "tests/bridge/fake_launcher.h"
#include "tests/bridge/restart_through_alarm.h"
#include "tests/support/log_capture.h"

namespace {

using bridge_tests::FakeLauncher;
using bridge_tests::restartThroughAlarm;
using engine::bridge::SimulatedAndroid;

constexpr const char* kPackage = "com.ringfall.game";

std::int64_t wallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A simulated framework wired to counters. The launcher keeps a reference to launches and the end
// handler writes to ends through this, so both are declared before framework: members are
// destroyed in reverse order, and the framework goes first.
struct Android {
  Android() : framework(kPackage) {
    framework.setLauncher(std::make_unique<FakeLauncher>(launches));
    framework.setProcessEndHandler([this] { ++ends; });
  }
  FakeLauncher::Log launches;
  int ends = 0;
  SimulatedAndroid framework;
};

TEST(RestartSequence, EveryStepGoesToTheFrameworkInOrderWithItsConstants) {
  Android android;
  testing_support::LogCapture log;
  // The clock is read before and after the restart, so the time the restart read for itself must
  // lie between the two.
  const std::int64_t before = wallMs();
  const auto outcome = restartThroughAlarm(android.framework, kPackage);
  const std::int64_t after = wallMs();
  ASSERT_EQ(outcome.failedStep, 0);

  const std::string trigger = std::to_string(outcome.triggerMs);
  const std::string pid = std::to_string(getpid());
  // The full call log, in order. The first "release Intent" gives back the extra reference
  // returned by setFlags, which hands back the intent itself. The eight releases at the end run in
  // the reverse order of acquisition, from the Process class back to the activity.
  const std::vector<std::string> expected{
      "getCurrentActivity",
      "call Activity.getPackageManager()",
      "call PackageManager.getLaunchIntentForPackage(\"com.ringfall.game\")",
      "call Intent.setFlags(536870912)",
      "release Intent",
      "class android.app.PendingIntent",
      "static android.app.PendingIntent.getActivity(Activity, 0, Intent, 134217728)",
      "call Activity.getSystemService(\"alarm\")",
      "class java.lang.System",
      "static java.lang.System.currentTimeMillis()",
      "call AlarmManager.set(1, " + trigger + ", PendingIntent)",
      "call Activity.finish()",
      "class android.os.Process",
      "static android.os.Process.myPid()",
      "static android.os.Process.killProcess(" + pid + ")",
      "release android.os.Process",
      "release java.lang.System",
      "release AlarmManager",
      "release PendingIntent",
      "release android.app.PendingIntent",
      "release Intent",
      "release PackageManager",
      "release Activity",
  };
  EXPECT_EQ(android.framework.calls(), expected);
  EXPECT_EQ(android.framework.liveReferences(), 0u);

  // The time read was the wall clock's, and the alarm carries the launch intent with its flags
  // replaced by single-top.
  EXPECT_GE(outcome.triggerMs - 1000, before);
  // The trigger lies 1000 ms after the time read: with before 5000, a reading of 5003 and after
  // 5010, the trigger is 6003, and 6003 - 1000 falls within the range.
  EXPECT_LE(outcome.triggerMs - 1000, after);
  ASSERT_EQ(android.framework.alarms().size(), 1u);
  const auto& alarm = android.framework.alarms()[0];
  EXPECT_EQ(alarm.type, 1);
  EXPECT_EQ(alarm.triggerWallMs, outcome.triggerMs);
  // The same value as the 536870912 passed to setFlags above, written in hex.
  EXPECT_EQ(alarm.intent.flags, 0x20000000);
  EXPECT_EQ(alarm.intent.package, kPackage);
  EXPECT_TRUE(alarm.launchesApplication);
  EXPECT_TRUE(log.contains("alarm_manager set time " + trigger));

  // The relaunch was arranged for the trigger time; the process is ending, told once, not ended.
  EXPECT_EQ(android.launches.triggers, std::vector<std::int64_t>{outcome.triggerMs});
  EXPECT_TRUE(android.framework.processEnding());
  EXPECT_EQ(android.ends, 1);
  EXPECT_EQ(android.launches.endings, 1);
}

TEST(RestartSequence, AFailedStepStopsTheRestartAndEveryReferenceIsGivenBack) {
  struct Case {
    int step;
    // Only the start of the log entry. For step 7 it stops before the trigger time, which differs
    // from run to run.
    const char* failedCall;
    bool alarmSet;
    bool ending;  // the activity was finished before the failure
  };
  // Step 8 has no row because failRestartStep refuses it. The alarm is set in step 7 and the
  // activity finished in step 9, so failing at 9 leaves an alarm but no ending, while failing at
  // 10 leaves both.
  const Case cases[] = {
      {1, "getCurrentActivity", false, false},
      {2, "call Activity.getPackageManager()", false, false},
      {3, "call Intent.setFlags(536870912)", false, false},
      {4, "static android.app.PendingIntent.getActivity(Activity, 0, Intent, 134217728)", false, false},
      {5, "call Activity.getSystemService(\"alarm\")", false, false},
      {6, "static java.lang.System.currentTimeMillis()", false, false},
      {7, "call AlarmManager.set(1, ", false, false},
      {9, "call Activity.finish()", true, false},
      {10, "static android.os.Process.myPid()", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    Android android;
    ASSERT_TRUE(android.framework.failRestartStep(c.step));
    EXPECT_EQ(restartThroughAlarm(android.framework, kPackage).failedStep, c.step);

    const auto& calls = android.framework.calls();
    std::size_t failures = 0;
    std::size_t failedAt = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].find(" failed: ") == std::string::npos) continue;
      ++failures;
      failedAt = i;
    }
    // Has to stop the test here: with no failure found, failedAt is still calls.size() and the
    // next lines would index past the end.
    ASSERT_EQ(failures, 1u);
    EXPECT_TRUE(calls[failedAt].starts_with(c.failedCall)) << calls[failedAt];
    EXPECT_TRUE(calls[failedAt].ends_with(" failed: refused as asked")) << calls[failedAt];
    // Nothing but releases after the failure, the activity's last (step 1 reached none).
    for (std::size_t i = failedAt + 1; i < calls.size(); ++i) EXPECT_TRUE(calls[i].starts_with("release ")) << calls[i];
    if (c.step == 1)
      EXPECT_EQ(calls.size(), 1u);
    else
      EXPECT_EQ(calls.back(), "release Activity");
    EXPECT_EQ(android.framework.liveReferences(), 0u);

    EXPECT_EQ(android.framework.alarms().empty(), !c.alarmSet);
    EXPECT_EQ(android.launches.triggers.empty(), !c.alarmSet);
    EXPECT_EQ(android.framework.processEnding(), c.ending);
    // Finishing the activity is what reports the end: when step 10 fails, killProcess is never
    // reached and the count is still 1.
    EXPECT_EQ(android.ends, c.ending ? 1 : 0);
  }
}

// A restart whose activity would not finish leaves the game running; a second one sets the
// alarm of the same launch intent again, which replaces the first.
TEST(RestartSequence, ASecondAlarmForTheLaunchIntentReplacesTheFirst) {
  Android android;
  // Asked for once, yet it holds for both restarts below, which each stop at step 9 with their
  // alarm already set.
  ASSERT_TRUE(android.framework.failRestartStep(9));
  const auto first = restartThroughAlarm(android.framework, kPackage);
  EXPECT_EQ(first.failedStep, 9);
  // 2000 microseconds are 2 ms; trigger times count whole milliseconds, so two quick restarts
  // could otherwise get the same one.
  usleep(2000);  // so that the two trigger times differ
  const auto second = restartThroughAlarm(android.framework, kPackage);
  EXPECT_EQ(second.failedStep, 9);
  ASSERT_EQ(android.framework.alarms().size(), 1u);
  EXPECT_EQ(android.framework.alarms()[0].triggerMs, second.triggerMs);
  EXPECT_NE(first.triggerMs, second.triggerMs);
}

TEST(RestartSequence, OnlyStepsThatCallTheFrameworkCanBeMadeToFail) {
  // Covers the gap at step 8 as well as numbers on both sides of the steps that can fail. The
  // refusal must be reported by the return value, since a test would otherwise wait for a failure
  // that cannot happen.
  for (int step : {0, 8, 11, 12, -1}) {
    EXPECT_TRUE(engine::bridge::restartStepCalls(step).empty()) << step;
    SimulatedAndroid framework(kPackage);
    EXPECT_FALSE(framework.failRestartStep(step)) << step;
  }
  for (int step : {1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_FALSE(engine::bridge::restartStepCalls(step).empty()) << step;
}

TEST(RestartSequence, WithoutALauncherTheAlarmIsOnlyKept) {
  // Built directly, without the Android struct, so neither a launcher nor an end handler is set;
  // the restart must still pass every step, keep its alarm and mark the process as ending.
  SimulatedAndroid framework(kPackage);
  const auto outcome = restartThroughAlarm(framework, kPackage);
  EXPECT_EQ(outcome.failedStep, 0);
  ASSERT_EQ(framework.alarms().size(), 1u);
  EXPECT_TRUE(framework.processEnding());
}

}  // namespace
