/*
 * Drives SimulatedAndroid through the same Bridge calls a game would make and checks what the
 * framework recorded: started activities, alarms, live references and a textual list of calls. The
 * share helper runs the whole share sheet sequence, and the tests check it both when it succeeds
 * and when its last step is refused. The others check that wrong signatures, unknown names and
 * null arguments fail with the matching Java exception, and that ending the process is reported
 * once. The exact strings in the call list are part of what is tested.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/bridge/simulated_android.h"

namespace {

using namespace engine::bridge;

constexpr const char* kPackage = "com.ringfall.game";

// The share sheet as the share button opens it; false when a step failed.
bool share(Bridge& bridge, const std::string& subject, const std::string& body) {
  // Holders release their references when they leave scope, so each early return below also gives
  // back whatever was obtained so far.
  auto intentClass = holdObject(bridge, bridge.findClass("android.content.Intent"));
  if (!intentClass) return false;
  auto intent = holdObject(bridge, bridge.newObject(intentClass->get()));
  if (!intent) return false;
  auto action = bridge.staticField(intentClass->get(), "ACTION_SEND");
  // The first test guards the dereference of action in the second. The call's own result goes
  // through discardValue because it may carry a reference that has to be given back, while a
  // failure must still be seen.
  if (!action || !discardValue(bridge, bridge.call(intent->get(), "setAction", {*action}))) return false;
  if (!discardValue(bridge, bridge.call(intent->get(), "setType", {"text/plain"}))) return false;
  auto subjectKey = bridge.staticField(intentClass->get(), "EXTRA_SUBJECT");
  // The key is read from the class instead of being spelled out here, so a missing field counts as
  // a failed step. An empty subject is still put in.
  if (!subjectKey || !discardValue(bridge, bridge.call(intent->get(), "putExtra", {*subjectKey, subject})))
    return false;
  auto textKey = bridge.staticField(intentClass->get(), "EXTRA_TEXT");
  if (!textKey || !discardValue(bridge, bridge.call(intent->get(), "putExtra", {*textKey, body}))) return false;
  auto activity = holdObject(bridge, bridge.currentActivity());
  if (!activity) return false;
  // The chooser is a second intent that wraps the first, so both are held until the activity has
  // been started.
  auto chooser =
      holdObject(bridge, bridge.callStatic(intentClass->get(), "createChooser", {intent->get(), "Share Via"}));
  if (!chooser) return false;
  return discardValue(bridge, bridge.call(activity->get(), "startActivity", {chooser->get()})).ok();
}

TEST(FrameworkClasses, TheShareSheetGetsAChooserAroundTheTextIntent) {
  SimulatedAndroid framework(kPackage);
  std::vector<IntentData> told;
  // The handler and startedActivities() report the same start by two routes; one entry in each
  // shows that neither misses or repeats it.
  framework.setStartActivityHandler([&](const IntentData& intent) { told.push_back(intent); });
  const std::string body = "https://example.org/store/apps/dev?id=1&showAllReviews=true";
  ASSERT_TRUE(share(framework, "", body));

  ASSERT_EQ(framework.startedActivities().size(), 1u);
  ASSERT_EQ(told.size(), 1u);
  const IntentData& chooser = framework.startedActivities()[0];
  EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
  EXPECT_EQ(chooser.extras.at("android.intent.extra.TITLE"), "Share Via");
  // The text intent sits inside the chooser as its target, so its action, type and extras are
  // looked up there and not on the chooser.
  ASSERT_TRUE(chooser.target);
  EXPECT_EQ(chooser.target->action, "android.intent.action.SEND");
  EXPECT_EQ(chooser.target->type, "text/plain");
  // An empty subject is there, not missing.
  ASSERT_EQ(chooser.target->extras.count("android.intent.extra.SUBJECT"), 1u);
  EXPECT_EQ(chooser.target->extras.at("android.intent.extra.SUBJECT"), "");
  EXPECT_EQ(chooser.target->extras.at("android.intent.extra.TEXT"), body);
  // The share call has returned, so its holders are gone; anything above zero would be a reference
  // that was not released.
  EXPECT_EQ(framework.liveReferences(), 0u);

  const std::vector<std::string> expectedStart{
      "class android.content.Intent",
      "new android.content.Intent()",
      "field android.content.Intent.ACTION_SEND",
      "call Intent.setAction(\"android.intent.action.SEND\")",
  };
  // Checked first and fatally, because the next line steps four entries past the beginning.
  ASSERT_GE(framework.calls().size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(framework.calls().begin(), framework.calls().begin() + 4), expectedStart);
  const std::vector<std::string>& calls = framework.calls();
  // The releases run in reverse order of declaration in share: chooser, activity, text intent,
  // class. Both intents appear simply as Intent, so the first release is the chooser and the third
  // the text intent. Reordering those locals changes this list.
  const std::vector<std::string> expectedEnd{
      "static android.content.Intent.createChooser(Intent, \"Share Via\")",
      "call Activity.startActivity(Intent)",
      "release Intent",
      "release Activity",
      "release Intent",
      "release android.content.Intent",
  };
  EXPECT_EQ(std::vector<std::string>(calls.end() - 6, calls.end()), expectedEnd);
}

TEST(FrameworkClasses, RefusalsOfTheShareCallsShowInTheList) {
  SimulatedAndroid framework(kPackage);
  // Refusing the last step means that all the holders in share are alive when it fails, so the
  // zero count below covers the release of each of them.
  framework.failCalls("Activity.startActivity");
  EXPECT_FALSE(share(framework, "", "text"));
  EXPECT_TRUE(framework.startedActivities().empty());
  EXPECT_EQ(framework.liveReferences(), 0u);
  // A failed call stays in the list with its reason added, so the entry must match in full,
  // including the refusal text.
  EXPECT_NE(std::find(framework.calls().begin(), framework.calls().end(),
                      "call Activity.startActivity(Intent) failed: refused as asked"),
            framework.calls().end());
}

TEST(FrameworkClasses, WhatThePhoneWouldRefuseFailsWithItsReason) {
  SimulatedAndroid framework(kPackage);
  auto activity = holdObject(framework, framework.currentActivity());
  ASSERT_TRUE(activity);
  struct Case {
    const char* what;
    Result<Value> result;
    const char* reason;
  };
  auto intentClass = holdObject(framework, framework.findClass("android.content.Intent"));
  ASSERT_TRUE(intentClass);
  auto intent = holdObject(framework, framework.newObject(intentClass->get()));
  ASSERT_TRUE(intent);
  // The calls run while this array is being built, so all five results exist before the loop looks
  // at the first. Argument types take part in finding a method: setFlags exists, but a 64-bit
  // value makes the signature setFlags(long), which does not.
  Case cases[] = {
      {"a long where an int goes", framework.call(intent->get(), "setFlags", {std::int64_t{1}}),
       "NoSuchMethodError (android.content.Intent.setFlags(long))"},
      {"an unknown method", framework.call(activity->get(), "recreate"),
       "NoSuchMethodError (android.app.Activity.recreate)"},
      {"an unknown field", framework.staticField(intentClass->get(), "EXTRA_STREAM"), "NoSuchFieldError"},
      {"an activity started with nothing", framework.call(activity->get(), "startActivity", {Null{}}),
       "NullPointerException"},
      {"an instance method called statically", framework.callStatic(intentClass->get(), "setFlags", {1}),
       "NoSuchMethodError"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result) << c.what;
    // Some rows name the full signature and others just the exception, so the reason is searched
    // for as a fragment.
    EXPECT_NE(c.result.error().find(c.reason), std::string::npos) << c.what << ": " << c.result.error();
  }
  auto missing = framework.findClass("android.widget.Toast");
  EXPECT_FALSE(missing);
  // The loop above makes no bridge calls, which leaves this failed lookup as the latest entry.
  EXPECT_EQ(framework.calls().back(),
            "class android.widget.Toast failed: threw ClassNotFoundException (android.widget.Toast)");
}

TEST(FrameworkClasses, OnlyTheApplicationsOwnPackageHasALaunchIntent) {
  SimulatedAndroid framework(kPackage);
  auto activity = holdObject(framework, framework.currentActivity());
  auto packageManager = holdObject(framework, framework.call(activity->get(), "getPackageManager"));
  ASSERT_TRUE(packageManager);
  auto other = framework.call(packageManager->get(), "getLaunchIntentForPackage", {"com.example.other"});
  ASSERT_TRUE(other);
  // The call itself succeeds and yields Null: having no launch intent is an answer, not an error,
  // so callers have to check the value as well as the result.
  EXPECT_TRUE(std::holds_alternative<Null>(*other));
  auto own = holdObject(framework, framework.call(packageManager->get(), "getLaunchIntentForPackage", {kPackage}));
  ASSERT_TRUE(own);
  // A launch intent starts a new task until its flags are replaced.
  EXPECT_EQ(*valueAs<std::int32_t>(framework.call(own->get(), "getFlags")), 0x10000000);
}

TEST(FrameworkClasses, KillingAnotherProcessOrAnUnknownAlarmKindEndsNothing) {
  SimulatedAndroid framework(kPackage);
  int ends = 0;
  framework.setProcessEndHandler([&] { ++ends; });
  auto process = holdObject(framework, framework.findClass("android.os.Process"));
  ASSERT_TRUE(process);
  // Any pid other than the process's own will do, hence the + 1. The call reports success, yet the
  // simulated process must not be marked as ending.
  EXPECT_TRUE(discardValue(framework, framework.callStatic(process->get(), "killProcess", {getpid() + 1})));
  EXPECT_FALSE(framework.processEnding());

  auto activity = holdObject(framework, framework.currentActivity());
  auto alarms = holdObject(framework, framework.call(activity->get(), "getSystemService", {"alarm"}));
  auto pendingClass = holdObject(framework, framework.findClass("android.app.PendingIntent"));
  auto intent = holdObject(framework, framework.newObject(*framework.findClass("android.content.Intent")));
  auto pending = holdObject(
      framework, framework.callStatic(pendingClass->get(), "getActivity", {activity->get(), 0, intent->get(), 0}));
  ASSERT_TRUE(pending);
  // The time is passed as a 64-bit value and the pending intent is real, so the kind, 7, is the
  // one argument left to refuse. A refused alarm must not be recorded either.
  EXPECT_FALSE(framework.call(alarms->get(), "set", {7, std::int64_t{0}, pending->get()}));
  EXPECT_TRUE(framework.alarms().empty());

  // With its own pid the simulation runs the end handler instead of killing the test. Finishing
  // the activity afterwards must not run it again, so the count stays at 1.
  EXPECT_TRUE(discardValue(framework, framework.callStatic(process->get(), "killProcess", {getpid()})));
  EXPECT_TRUE(discardValue(framework, framework.call(activity->get(), "finish")));
  EXPECT_EQ(ends, 1);
}

}  // namespace
