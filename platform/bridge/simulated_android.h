#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bridge/bridge.h"
#include "platform/bridge/framework_classes.h"
#include "platform/bridge/launcher.h"
#include "platform/bridge/reference_table.h"

namespace engine::bridge {

// The phone's framework on a desktop: the classes the game uses (framework_classes.h) acting as
// far as a desktop can, and every operation kept in order as one readable line, such as
//   getCurrentActivity
//   class android.app.PendingIntent
//   call PackageManager.getLaunchIntentForPackage("com.ringfall.game")
//   static android.app.PendingIntent.getActivity(Activity, 0, Intent, 134217728)
//   field android.content.Intent.ACTION_SEND
//   new android.content.Intent()
//   release Activity
// Instances read by their short class name, classes by their full one; a failed operation ends
// in " failed: " and the reason.
//
// Ending the process: Activity.finish() and Process.killProcess(own pid) never end this process
// in the middle of a frame. They mark it as ending (processEnding()), tell the launcher, and
// call the handler, once; the game loop is meant to stop after the current frame and end
// normally, printing what it prints and saving the store on the way out.
class SimulatedAndroid final : public Bridge {
 public:
  // `packageName` is the application's own identifier: its launch intent is the one that
  // PackageManager hands out.
  explicit SimulatedAndroid(std::string packageName);

  Result<FrameworkRef> currentActivity() override;
  Result<FrameworkRef> findClass(std::string_view name) override;
  Result<FrameworkRef> newObject(FrameworkRef cls, const Args& args = {}) override;
  Result<Value> staticField(FrameworkRef cls, std::string_view name) override;
  Result<Value> call(FrameworkRef object, std::string_view method, const Args& args = {}) override;
  Result<Value> callStatic(FrameworkRef cls, std::string_view method, const Args& args = {}) override;
  void release(FrameworkRef ref) override;

  // What starts the application when an alarm that launches it goes off. Without one, alarms
  // are only kept (alarms()), so that tests start no process unless they ask for it.
  void setLauncher(std::unique_ptr<Launcher> launcher);
  void setProcessEndHandler(std::function<void()> handler) { state_.onProcessEnd = std::move(handler); }
  bool processEnding() const { return state_.ending; }
  // The run is over, however its loop stopped: a launcher waiting on an alarm learns that this
  // process is going, so that an alarm that goes off while it is still closing down still starts
  // the game once it is gone, as the phone's alarm starts an application that is no longer running.
  void runEnding();
  // Told of each intent an activity is started with (the share sheet's chooser, say).
  void setStartActivityHandler(std::function<void(const IntentData&)> handler) {
    state_.onStartActivity = std::move(handler);
  }

  // From now on every operation with this key fails. The key is the line without its verb and
  // arguments: "getCurrentActivity", "Activity.finish", "android.os.Process.myPid",
  // "class android.content.Intent", "new android.content.Intent",
  // "field android.content.Intent.EXTRA_TEXT".
  void failCalls(std::string key);
  // Every call of a restart step fails (restart_steps.h); false for a step without calls.
  bool failRestartStep(int step);
  // The same for a step of the share (share_steps.h).
  bool failShareStep(int step);

  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<AlarmRecord>& alarms() const { return state_.alarms; }
  const std::vector<IntentData>& startedActivities() const { return state_.startedActivities; }
  // References handed out and not yet released.
  std::size_t liveReferences() const { return refs_.liveCount(); }

 private:
  struct Arguments {
    std::vector<Held> values;
    std::string text;
    bool stale = false;
  };
  Arguments resolve(const Args& args) const;
  std::string describe(FrameworkRef ref) const;
  std::shared_ptr<FrameworkObject> classOf(FrameworkRef ref) const;
  // Why an operation may not go ahead (a problem with its references, or a refusal asked for);
  // empty when it may.
  std::string refusal(const std::string& key, std::string problem) const;
  template <class T>
  Result<T> fail(const std::string& line, const std::string& why);
  Value hand(const Held& value);
  Result<Value> handValue(const Result<Held>& result, const std::string& line);
  Result<FrameworkRef> handObject(const Result<Held>& result, const std::string& line);

  FrameworkState state_;
  std::unique_ptr<Launcher> launcher_;
  ReferenceTable refs_;
  std::set<std::string, std::less<>> failing_;
  std::vector<std::string> calls_;
};

}  // namespace engine::bridge
