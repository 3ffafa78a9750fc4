/*
 * Acts out, on a desktop, the few Android framework classes the game calls. One table lists
 * methods and another static fields; dispatch() picks the first method row whose class, name,
 * staticness and argument kinds fit, and runs its body on the shared FrameworkState. Bodies can
 * thus rely on the number and kinds of their arguments, but meet null strings and objects
 * themselves. Started activities and alarms are recorded in the state and passed on to a handler
 * or launcher where one is set. A Java exception comes back as a failed Result whose text starts
 * with "threw".
 */
#include "platform/bridge/framework_classes.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/bridge/bridge.h"

namespace engine::bridge {
namespace {

namespace intent_text {
constexpr const char* kActionMain = "android.intent.action.MAIN";
constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
constexpr std::int32_t kFlagNewTask = 0x10000000;
constexpr std::int32_t kFlagSingleTop = 0x20000000;
}  // namespace intent_text

using ObjectPtr = std::shared_ptr<FrameworkObject>;
using Body = Result<Held> (*)(FrameworkState&, const ObjectPtr& self, const std::vector<Held>& args);

enum class Kind { Int, Long, Bool, String, Object };
struct Param {
  Kind kind;
  std::string_view cls = {};  // for an object parameter
};
struct Method {
  std::string_view cls;
  std::string_view name;
  bool isStatic;
  std::vector<Param> params;
  // A plain function pointer, so the lambdas in the table cannot capture: all they need comes in
  // through the state, self and args. self is null for static methods and constructors.
  Body body;
};

struct Field {
  std::string_view cls;
  std::string_view name;
  Held value;
};

// Cuts to whole milliseconds: 12 s and 345678901 ns give 12345. Widening before the multiplication
// keeps a wall-clock time from overflowing where tv_sec has 32 bits.
std::int64_t clockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

Result<Held> thrown(std::string exception) { return Result<Held>::failure("threw " + std::move(exception)); }

// A null, or a value of another kind, reads as the empty string, so setAction(null) leaves an
// empty action. A body that has to tell null from empty asks isNull() first.
const std::string& text(const Held& value) {
  static const std::string none;
  const std::string* s = std::get_if<std::string>(&value);
  return s ? *s : none;
}
bool isNull(const Held& value) { return std::holds_alternative<Null>(value); }
const ObjectPtr& object(const Held& value) {
  static const ObjectPtr none;
  const ObjectPtr* o = std::get_if<ObjectPtr>(&value);
  return o ? *o : none;
}

ObjectPtr newIntent(IntentData data) {
  auto intent = std::make_shared<FrameworkObject>();
  intent->className = std::string(classes::kIntent);
  intent->intent = std::move(data);
  return intent;
}

// The phone ends the activity or the process; here the game loop is told to stop after its
// frame and the launchers that wait for its end are told too.
void endProcess(FrameworkState& state) {
  // finish and killProcess may both be called, and a callback may lead back here; the flag, set
  // before either callback runs, lets the end be announced once, to the launcher first.
  if (state.ending) return;
  state.ending = true;
  if (state.launcher) state.launcher->processEnding();
  if (state.onProcessEnd) state.onProcessEnd();
}

// Pending intents are the same when their request codes and their intents' action, type and
// target application are: flags and extras do not count.
bool samePendingIntent(const AlarmRecord& a, const AlarmRecord& b) {
  // With equal intents, request code 7 replaces an earlier 7 even if the extras differ, while code
  // 8 stands beside it as a second alarm.
  return a.requestCode == b.requestCode && a.intent.action == b.intent.action && a.intent.type == b.intent.type &&
         a.intent.package == b.intent.package;
}

// Records the alarm and, when its intent targets this application, asks the launcher to start the
// game at that time. The std::get calls cannot fail, as matches() has checked the kinds; only the
// pending intent can still be null.
Result<Held> setAlarm(FrameworkState& state, const std::vector<Held>& args) {
  const std::int32_t type = std::get<std::int32_t>(args[0]);
  const std::int64_t trigger = std::get<std::int64_t>(args[1]);
  const ObjectPtr& pending = object(args[2]);
  if (!pending) return thrown("NullPointerException (no pending intent)");
  // The wall-clock time starts out equal to the trigger, which already holds for types 0 and 1.
  // Types 2 and 3 are converted below: at 60000 ms since boot, a trigger of 90000 lies 30000 ms
  // ahead and becomes the current wall time plus 30000.
  AlarmRecord alarm{
      type, trigger, trigger, pending->intent, pending->requestCode, pending->intent.package == state.packageName};
  // RTC and RTC_WAKEUP count on the wall clock, the ELAPSED_REALTIME kinds from boot.
  if (type == 2 || type == 3)
    alarm.triggerWallMs = clockMs(CLOCK_REALTIME) + (trigger - clockMs(CLOCK_BOOTTIME));
  else if (type != 0 && type != 1)
    return thrown("IllegalArgumentException (alarm type " + std::to_string(type) + ")");
  // An alarm for the same pending intent replaces the one set before.
  std::erase_if(state.alarms, [&](const AlarmRecord& set) { return samePendingIntent(set, alarm); });
  state.alarms.push_back(alarm);
  // An alarm for another application, or one set while there is no launcher, is only recorded and
  // still succeeds.
  if (alarm.launchesApplication && state.launcher && !state.launcher->schedule(alarm.triggerWallMs))
    return Result<Held>::failure("the alarm service could not arrange the start");
  return Held{Null{}};
}

// Built on first use and not changed after. Rows that share a class and name are overloads, tried
// from the top, so a stricter one has to stand before a looser one.
const std::vector<Method>& methods() {
  using classes::kActivity, classes::kAlarmManager, classes::kContext, classes::kIntent, classes::kPackageManager,
      classes::kPendingIntent, classes::kProcess, classes::kSystem;
  static const std::vector<Method> table{
      {kActivity,
       "getPackageManager",
       false,
       {},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> {
         return Held{state.packageManager};
       }},
      {kActivity,
       "getPackageName",
       false,
       {},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> {
         return Held{state.packageName};
       }},
      {kActivity,
       "getSystemService",
       false,
       {{Kind::String}},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         if (text(args[0]) == "alarm") return Held{state.alarmManager};
         return Held{Null{}};
       }},
      {kActivity,
       "startActivity",
       false,
       {{Kind::Object, kIntent}},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         if (!object(args[0])) return thrown("NullPointerException (no intent)");
         state.startedActivities.push_back(object(args[0])->intent);
         // The handler gets a reference into the vector, valid only until another activity is
         // recorded.
         if (state.onStartActivity) state.onStartActivity(state.startedActivities.back());
         return Held{Null{}};
       }},
      {kActivity,
       "finish",
       false,
       {},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> {
         // Control returns to the caller, whose remaining statements still run after the end has
         // been announced.
         endProcess(state);
         return Held{Null{}};
       }},
      {kPackageManager,
       "getLaunchIntentForPackage",
       false,
       {{Kind::String}},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         if (isNull(args[0])) return thrown("NullPointerException (no package name)");
         if (text(args[0]) != state.packageName) return Held{Null{}};
         // The package name is what later lets setAlarm() see that this intent launches the
         // application.
         return Held{newIntent({intent_text::kActionMain, {}, state.packageName, intent_text::kFlagNewTask, {}, {}})};
       }},
      {kIntent,
       "<init>",
       false,
       {},
       [](FrameworkState&, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> { return Held{newIntent({})}; }},
      {kIntent,
       "setAction",
       false,
       {{Kind::String}},
       [](FrameworkState&, const ObjectPtr& self, const std::vector<Held>& args) -> Result<Held> {
         self->intent.action = text(args[0]);
         // The same object, not a copy, so that calls can be chained as on Android.
         return Held{self};
       }},
      {kIntent,
       "setType",
       false,
       {{Kind::String}},
       [](FrameworkState&, const ObjectPtr& self, const std::vector<Held>& args) -> Result<Held> {
         self->intent.type = text(args[0]);
         return Held{self};
       }},
      {kIntent,
       "setFlags",
       false,
       {{Kind::Int}},
       [](FrameworkState&, const ObjectPtr& self, const std::vector<Held>& args) -> Result<Held> {
         self->intent.flags = std::get<std::int32_t>(args[0]);
         return Held{self};
       }},
      {kIntent,
       "getFlags",
       false,
       {},
       [](FrameworkState&, const ObjectPtr& self, const std::vector<Held>&) -> Result<Held> {
         return Held{self->intent.flags};
       }},
      {kIntent,
       "putExtra",
       false,
       {{Kind::String}, {Kind::String}},
       [](FrameworkState&, const ObjectPtr& self, const std::vector<Held>& args) -> Result<Held> {
         self->intent.extras[text(args[0])] = text(args[1]);
         return Held{self};
       }},
      {kIntent,
       "createChooser",
       true,
       {{Kind::Object, kIntent}, {Kind::String}},
       [](FrameworkState&, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         IntentData chooser{intent_text::kActionChooser, {}, {}, 0, {{intent_text::kExtraTitle, text(args[1])}}, {}};
         // The target is copied, so later setters on it do not reach the chooser; a null target
         // leaves the field empty instead of throwing.
         if (const ObjectPtr& target = object(args[0])) chooser.target = std::make_shared<IntentData>(target->intent);
         return Held{newIntent(std::move(chooser))};
       }},
      {kPendingIntent,
       "getActivity",
       true,
       {{Kind::Object, kContext}, {Kind::Int}, {Kind::Object, kIntent}, {Kind::Int}},
       [](FrameworkState&, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         if (!object(args[0])) return thrown("NullPointerException (no context)");
         if (!object(args[2])) return thrown("NullPointerException (no intent)");
         auto pending = std::make_shared<FrameworkObject>();
         pending->className = std::string(classes::kPendingIntent);
         // Copied at this moment, so later changes to the intent do not reach the pending one.
         // Each call makes a new object; whether two count as the same is decided when an alarm is
         // set.
         pending->intent = object(args[2])->intent;
         pending->requestCode = std::get<std::int32_t>(args[1]);
         pending->pendingFlags = std::get<std::int32_t>(args[3]);
         return Held{pending};
       }},
      {kAlarmManager,
       "set",
       false,
       {{Kind::Int}, {Kind::Long}, {Kind::Object, kPendingIntent}},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>& args) { return setAlarm(state, args); }},
      {kSystem,
       "currentTimeMillis",
       true,
       {},
       [](FrameworkState&, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> {
         return Held{clockMs(CLOCK_REALTIME)};
       }},
      {kProcess,
       "myPid",
       true,
       {},
       [](FrameworkState&, const ObjectPtr&, const std::vector<Held>&) -> Result<Held> {
         return Held{static_cast<std::int32_t>(getpid())};
       }},
      {kProcess,
       "killProcess",
       true,
       {{Kind::Int}},
       [](FrameworkState& state, const ObjectPtr&, const std::vector<Held>& args) -> Result<Held> {
         // Another application's process is not ours to end; the phone ignores the request.
         if (std::get<std::int32_t>(args[0]) == static_cast<std::int32_t>(getpid())) endProcess(state);
         return Held{Null{}};
       }},
  };
  return table;
}

// The numbers are Android's own. setAlarm() tests the four alarm types by number and
// getSystemService compares with "alarm", so a change here has to be made there too.
const std::vector<Field>& fields() {
  using classes::kAlarmManager, classes::kContext, classes::kIntent, classes::kPendingIntent;
  static const std::vector<Field> table{
      {kIntent, "ACTION_MAIN", std::string(intent_text::kActionMain)},
      {kIntent, "ACTION_SEND", std::string(intent_text::kActionSend)},
      {kIntent, "ACTION_CHOOSER", std::string(intent_text::kActionChooser)},
      {kIntent, "EXTRA_SUBJECT", std::string(intent_text::kExtraSubject)},
      {kIntent, "EXTRA_TEXT", std::string(intent_text::kExtraText)},
      {kIntent, "EXTRA_TITLE", std::string(intent_text::kExtraTitle)},
      {kIntent, "EXTRA_INTENT", std::string(intent_text::kExtraIntent)},
      {kIntent, "FLAG_ACTIVITY_NEW_TASK", intent_text::kFlagNewTask},
      {kIntent, "FLAG_ACTIVITY_SINGLE_TOP", intent_text::kFlagSingleTop},
      {kPendingIntent, "FLAG_IMMUTABLE", std::int32_t{0x04000000}},
      {kPendingIntent, "FLAG_UPDATE_CURRENT", std::int32_t{0x08000000}},
      {kAlarmManager, "RTC_WAKEUP", std::int32_t{0}},
      {kAlarmManager, "RTC", std::int32_t{1}},
      {kAlarmManager, "ELAPSED_REALTIME_WAKEUP", std::int32_t{2}},
      {kAlarmManager, "ELAPSED_REALTIME", std::int32_t{3}},
      {kContext, "ALARM_SERVICE", std::string("alarm")},
  };
  return table;
}

// Strings and objects accept null as in Java, numbers and bools do not, and an int is not widened
// to a long. An object has to be an instance of the class or of one it extends: an Activity passes
// for a Context, a Class object for neither.
bool matches(const Param& param, const Held& arg) {
  switch (param.kind) {
    case Kind::Int: return std::holds_alternative<std::int32_t>(arg);
    case Kind::Long: return std::holds_alternative<std::int64_t>(arg);
    case Kind::Bool: return std::holds_alternative<bool>(arg);
    case Kind::String: return std::holds_alternative<std::string>(arg) || isNull(arg);
    case Kind::Object: return isNull(arg) || (object(arg) && !object(arg)->isClass() && object(arg)->isA(param.cls));
  }
  return false;
}

bool matches(const Method& method, const std::vector<Held>& args) {
  if (method.params.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!matches(method.params[i], args[i])) return false;
  }
  return true;
}

std::string kindOf(const Held& arg) {
  if (const ObjectPtr& o = object(arg)) return o->isClass() ? "Class" : std::string(o->shortName());
  // Indexed by Held's alternatives in their declared order, so the two have to change together.
  // The last entry serves an empty object pointer, as a filled one has returned above.
  constexpr std::array<const char*, std::variant_size_v<Held>> kNames{"null", "bool", "int", "long", "String", "null"};
  return kNames[arg.index()];
}

std::string kindsOf(const std::vector<Held>& args) {
  std::string out;
  for (const Held& arg : args) out += (out.empty() ? "" : ", ") + kindOf(arg);
  return out;
}

}  // namespace

// A class is known by having a row in either table, so adding a method or field makes its class
// findable too. The engine's own class has no rows and is named apart.
bool isKnownClass(std::string_view name) {
  return name == kEngineClass ||
         std::any_of(methods().begin(), methods().end(), [&](const Method& m) { return m.cls == name; }) ||
         std::any_of(fields().begin(), fields().end(), [&](const Field& f) { return f.cls == name; });
}

Result<Held> staticFieldOf(const FrameworkState& state, std::string_view cls, std::string_view field) {
  // Answered before the table, because the activity belongs to the state and is no constant.
  if (cls == kEngineClass && field == kCurrentActivityField) return Held{state.activity};
  for (const Field& entry : fields()) {
    if (entry.cls == cls && entry.name == field) return entry.value;
  }
  return thrown("NoSuchFieldError (" + std::string(cls) + "." + std::string(field) + ")");
}

namespace {

// Compares the class by exact name without looking at base classes, so a method has to be listed
// under the class it is called on. The failure tells an unknown name from wrong arguments: an int
// trigger where a long is due ends in "AlarmManager.set(int, int, PendingIntent))", while a name
// that has no row is given without arguments.
Result<Held> dispatch(FrameworkState& state, const ObjectPtr& self, std::string_view cls, std::string_view method,
                      bool isStatic, const std::vector<Held>& args) {
  bool named = false;
  for (const Method& entry : methods()) {
    if (entry.cls != cls || entry.name != method || entry.isStatic != isStatic) continue;
    named = true;
    if (matches(entry, args)) return entry.body(state, self, args);
  }
  const std::string what = std::string(cls) + "." + std::string(method);
  if (!named) return thrown("NoSuchMethodError (" + what + ")");
  return thrown("NoSuchMethodError (" + what + "(" + kindsOf(args) + "))");
}

}  // namespace

Result<Held> construct(FrameworkState& state, std::string_view cls, const std::vector<Held>& args) {
  return dispatch(state, nullptr, cls, "<init>", false, args);
}

Result<Held> invoke(FrameworkState& state, const std::shared_ptr<FrameworkObject>& self, std::string_view cls,
                    std::string_view method, const std::vector<Held>& args) {
  // Without this check, a call on an existing object could reach a constructor's row, since those
  // are listed as non-static.
  if (method == "<init>") return thrown("NoSuchMethodError (" + std::string(cls) + ".<init> is a constructor)");
  // No object means a static call. A static method called on an object, or an instance method
  // without one, therefore fails as an unknown name.
  return dispatch(state, self, cls, method, !self, args);
}

}  // namespace engine::bridge
