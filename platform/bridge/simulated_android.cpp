/*
 * Plays the framework in-process and logs operations in calls_ as they succeed or fail. Operations
 * that take references or arguments first resolve them, build a key and a log line, and ask
 * refusal() whether to go ahead; only then do construct, staticFieldOf or invoke act on the shared
 * state_. handValue and handObject log the outcome and turn resulting objects into new references
 * from refs_, while fail() logs the reason and returns it as the error. A reference stays live
 * until release() gives it back.
 */
#include "platform/bridge/simulated_android.h"

#include <utility>

#include "platform/bridge/restart_steps.h"
#include "platform/bridge/share_steps.h"

namespace engine::bridge {
namespace {

// Escapes quotes, backslashes and newlines, since a raw newline would split one operation over two
// log lines. The text a"b becomes "a\"b".
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += {'\\', c};
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

std::shared_ptr<FrameworkObject> instanceOf(std::string_view cls) {
  auto object = std::make_shared<FrameworkObject>();
  object->className = std::string(cls);
  return object;
}

std::string nameOf(const FrameworkObject& object) {
  return object.isClass() ? object.classNamed : std::string(object.shortName());
}

}  // namespace

// These three objects are made once and shared, so repeated currentActivity() calls give different
// references to the same activity.
SimulatedAndroid::SimulatedAndroid(std::string packageName) {
  state_.packageName = std::move(packageName);
  state_.activity = instanceOf(classes::kActivity);
  state_.packageManager = instanceOf(classes::kPackageManager);
  state_.alarmManager = instanceOf(classes::kAlarmManager);
}

// The state only borrows the launcher that launcher_ owns, so both must change together. A null
// launcher is allowed: runEnding() checks for it.
void SimulatedAndroid::setLauncher(std::unique_ptr<Launcher> launcher) {
  launcher_ = std::move(launcher);
  state_.launcher = launcher_.get();
}

void SimulatedAndroid::runEnding() {
  // Once the state is marked as ending, by this function or otherwise, a further call tells the
  // launcher nothing.
  if (state_.ending) return;
  state_.ending = true;
  if (state_.launcher) state_.launcher->processEnding();
}

void SimulatedAndroid::failCalls(std::string key) { failing_.insert(std::move(key)); }

bool SimulatedAndroid::failRestartStep(int step) {
  const auto keys = restartStepCalls(step);
  // Keys add up in failing_ and are not taken out again: after steps 3 and 5 are asked for, the
  // calls of both fail.
  for (std::string_view key : keys) failCalls(std::string(key));
  return !keys.empty();
}

bool SimulatedAndroid::failShareStep(int step) {
  const auto keys = shareStepCalls(step);
  for (std::string_view key : keys) failCalls(std::string(key));
  return !keys.empty();
}

Result<FrameworkRef> SimulatedAndroid::currentActivity() {
  const std::string line = "getCurrentActivity";
  if (std::string why = refusal(line, {}); !why.empty()) return fail<FrameworkRef>(line, why);
  calls_.push_back(line);
  return refs_.add(state_.activity);
}

Result<FrameworkRef> SimulatedAndroid::findClass(std::string_view name) {
  const std::string line = "class " + std::string(name);
  // An unknown name fails for its own reason even when a refusal was also asked for, because
  // refusal() puts the problem first.
  const std::string problem =
      isKnownClass(name) ? std::string() : "threw ClassNotFoundException (" + std::string(name) + ")";
  if (std::string why = refusal(line, problem); !why.empty()) return fail<FrameworkRef>(line, why);
  calls_.push_back(line);
  // Each lookup makes a new class object; classNamed is what lets classOf() and describe() treat
  // it as that class.
  auto cls = instanceOf(classes::kClass);
  cls->classNamed = std::string(name);
  return refs_.add(std::move(cls));
}

Result<FrameworkRef> SimulatedAndroid::newObject(FrameworkRef cls, const Args& args) {
  const auto type = classOf(cls);
  const Arguments arguments = resolve(args);
  // The key leaves the arguments out, so one failCalls() entry blocks a constructor whatever it is
  // given; the line adds them for the log.
  const std::string key = "new " + describe(cls);
  const std::string line = key + "(" + arguments.text + ")";
  const std::string problem = !type ? "not a class" : arguments.stale ? "stale argument" : "";
  // This return must stay ahead of the use of type, which is null whenever the problem is "not a
  // class".
  if (std::string why = refusal(key, problem); !why.empty()) return fail<FrameworkRef>(line, why);
  return handObject(construct(state_, type->classNamed, arguments.values), line);
}

Result<Value> SimulatedAndroid::staticField(FrameworkRef cls, std::string_view name) {
  const auto type = classOf(cls);
  const std::string line = "field " + describe(cls) + "." + std::string(name);
  if (std::string why = refusal(line, type ? "" : "not a class"); !why.empty()) return fail<Value>(line, why);
  return handValue(staticFieldOf(state_, type->classNamed, name), line);
}

Result<Value> SimulatedAndroid::call(FrameworkRef object, std::string_view method, const Args& args) {
  const auto self = refs_.resolve(object);
  const Arguments arguments = resolve(args);
  const std::string key = describe(object) + "." + std::string(method);
  const std::string line = "call " + key + "(" + arguments.text + ")";
  // The first fault found is the one reported: a null receiver, then a stale one, then a stale
  // argument. A null argument is no fault and is passed on.
  const std::string problem = object.isNull()   ? "null receiver"
                              : !self           ? "stale reference"
                              : arguments.stale ? "stale argument"
                                                : "";
  if (std::string why = refusal(key, problem); !why.empty()) return fail<Value>(line, why);
  // A non-empty problem has already returned, so self is set here; holding it as a shared pointer
  // keeps the object alive throughout the call.
  return handValue(invoke(state_, self, self->className, method, arguments.values), line);
}

Result<Value> SimulatedAndroid::callStatic(FrameworkRef cls, std::string_view method, const Args& args) {
  const auto type = classOf(cls);
  const Arguments arguments = resolve(args);
  const std::string key = describe(cls) + "." + std::string(method);
  const std::string line = "static " + key + "(" + arguments.text + ")";
  const std::string problem = !type ? "not a class" : arguments.stale ? "stale argument" : "";
  if (std::string why = refusal(key, problem); !why.empty()) return fail<Value>(line, why);
  // With no receiver to pass, the class is named by classNamed; className would only say that the
  // object is a class.
  return handValue(invoke(state_, nullptr, type->classNamed, method, arguments.values), line);
}

void SimulatedAndroid::release(FrameworkRef ref) {
  if (ref.isNull()) return;
  // The description has to be taken before the removal, after which the reference would read as
  // "<stale>". Releasing an already stale reference is still logged.
  calls_.push_back("release " + describe(ref));
  refs_.remove(ref);
}

// Builds the log text and the resolved values in one pass, one value per argument, so positions
// match. The integer 5 and a null reference give "5, null".
SimulatedAndroid::Arguments SimulatedAndroid::resolve(const Args& args) const {
  Arguments out;
  for (const Value& arg : args) {
    if (!out.text.empty()) out.text += ", ";
    if (const FrameworkRef* ref = std::get_if<FrameworkRef>(&arg)) {
      out.text += describe(*ref);
      if (ref->isNull()) {
        out.values.emplace_back(Null{});
      } else if (auto object = refs_.resolve(*ref)) {
        out.values.emplace_back(std::move(object));
      } else {
        // The null only keeps later arguments in position; callers turn the stale flag into a
        // problem and return before using the values.
        out.stale = true;
        out.values.emplace_back(Null{});
      }
    } else if (const std::string* text = std::get_if<std::string>(&arg)) {
      out.text += quoted(*text);
      out.values.emplace_back(*text);
    } else if (const bool* flag = std::get_if<bool>(&arg)) {
      out.text += *flag ? "true" : "false";
      out.values.emplace_back(*flag);
    } else if (const std::int32_t* i = std::get_if<std::int32_t>(&arg)) {
      out.text += std::to_string(*i);
      out.values.emplace_back(*i);
    } else if (const std::int64_t* l = std::get_if<std::int64_t>(&arg)) {
      out.text += std::to_string(*l);
      out.values.emplace_back(*l);
    } else {
      out.text += "null";
      out.values.emplace_back(Null{});
    }
  }
  return out;
}

std::string SimulatedAndroid::describe(FrameworkRef ref) const {
  if (ref.isNull()) return "null";
  const auto object = refs_.resolve(ref);
  return object ? nameOf(*object) : "<stale>";
}

// Gives null both for a stale reference and for a live one to an ordinary instance, so callers
// report "not a class" in either case.
std::shared_ptr<FrameworkObject> SimulatedAndroid::classOf(FrameworkRef ref) const {
  auto object = refs_.resolve(ref);
  return object && object->isClass() ? object : nullptr;
}

std::string SimulatedAndroid::refusal(const std::string& key, std::string problem) const {
  if (!problem.empty()) return problem;
  // The whole key must match: "Activity.finish" does not block another method whose name merely
  // starts the same way.
  return failing_.contains(key) ? "refused as asked" : "";
}

// The error returned is the very line logged, for example "call Activity.finish() failed: refused
// as asked".
template <class T>
Result<T> SimulatedAndroid::fail(const std::string& line, const std::string& why) {
  calls_.push_back(line + " failed: " + why);
  return Result<T>::failure(calls_.back());
}

// An object gets a new reference each time it is handed out, even if the caller already holds one
// to it, and each needs its own release. Other values pass through unchanged.
Value SimulatedAndroid::hand(const Held& value) {
  return std::visit(
      [&](const auto& v) -> Value {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::shared_ptr<FrameworkObject>>)
          return refs_.add(v);
        else
          return v;
      },
      value);
}

Result<Value> SimulatedAndroid::handValue(const Result<Held>& result, const std::string& line) {
  // The line is logged after the operation has run, so a failure leaves one line with its reason
  // and no success line before it.
  if (!result) return fail<Value>(line, result.error());
  calls_.push_back(line);
  return hand(*result);
}

Result<FrameworkRef> SimulatedAndroid::handObject(const Result<Held>& result, const std::string& line) {
  if (!result) return fail<FrameworkRef>(line, result.error());
  const auto* object = std::get_if<std::shared_ptr<FrameworkObject>>(&*result);
  // A plain value or a null object counts as failure, so a successful newObject() has a real
  // object behind its reference.
  if (!object || !*object) return fail<FrameworkRef>(line, "made no object");
  calls_.push_back(line);
  return refs_.add(*object);
}

}  // namespace engine::bridge
