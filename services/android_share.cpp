#include "services/android_share.h"

#include "game/outside_links.h"
#include "platform/app/app_services.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"

const std::string AndroidShare::body = std::string(outside_links::kDeveloperPage) + "&showAllReviews=true";

namespace {

using engine::bridge::Args;
using engine::bridge::Bridge;
using engine::bridge::discardValue;
using engine::bridge::holdObject;
using engine::bridge::ScopedRef;
using engine::bridge::valueAs;

// Logs why a step of the share failed; the player sees nothing and the game goes on.
void failed(const char* step, const std::string& why) {
  engine::log::warning(std::string("share: ") + step + " failed: " + why);
}

// A call whose result is not used.
bool called(Bridge& bridge, const ScopedRef& object, const char* method, Args args) {
  if (auto done = discardValue(bridge, bridge.call(object.get(), method, args)); !done) {
    failed(method, done.error());
    return false;
  }
  return true;
}

// `method` with the string that the intent class's static field holds, then `tail`.
bool calledWithField(Bridge& bridge, const ScopedRef& intentClass, const ScopedRef& intent, const char* field,
                     const char* method, Args tail) {
  const auto value = valueAs<std::string>(bridge.staticField(intentClass.get(), field));
  if (!value) {
    failed(field, value.error());
    return false;
  }
  tail.insert(tail.begin(), *value);
  return called(bridge, intent, method, std::move(tail));
}

// The share sheet through the framework. Every reference taken is a scope of its own here, so
// that they go back in the reverse order of taking them, after a failed step too.
void shareThroughIntent(Bridge& bridge) {
  auto intentClass = holdObject(bridge, bridge.findClass("android.content.Intent"));
  if (!intentClass) return failed("android.content.Intent", intentClass.error());
  auto intent = holdObject(bridge, bridge.newObject(intentClass->get()));
  if (!intent) return failed("new Intent", intent.error());
  if (!calledWithField(bridge, *intentClass, *intent, "ACTION_SEND", "setAction", {})) return;
  if (!called(bridge, *intent, "setType", {std::string("text/plain")})) return;
  if (!calledWithField(bridge, *intentClass, *intent, "EXTRA_SUBJECT", "putExtra",
                       {std::string(AndroidShare::subject)}))
    return;
  if (!calledWithField(bridge, *intentClass, *intent, "EXTRA_TEXT", "putExtra", {AndroidShare::body})) return;

  auto engineClass = holdObject(bridge, bridge.findClass(engine::bridge::kEngineClass));
  if (!engineClass) return failed("the engine class", engineClass.error());
  auto activity = holdObject(bridge, bridge.staticField(engineClass->get(), engine::bridge::kCurrentActivityField));
  if (!activity) return failed("currentActivity", activity.error());
  auto chooser = holdObject(
      bridge, bridge.callStatic(intentClass->get(), "createChooser", {intent->get(), std::string("Share Via")}));
  if (!chooser) return failed("createChooser", chooser.error());
  called(bridge, *activity, "startActivity", {chooser->get()});
}

}  // namespace

void AndroidShare::Share() {
  if (engine::app().isAndroid()) {
    shareThroughIntent(engine::bridge::current());
    return;
  }
  if (engine::app().shareText(subject, body))
    engine::log::info("share: the link went to the system's share sheet: " + body);
  else
    engine::log::info("share: no share sheet on this platform; the link is on the clipboard: " + body);
}
