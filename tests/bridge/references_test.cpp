/*
 * Checks that a bridge refuses a bad framework reference with an error value and that owned
 * references are given back once. The tests drive a SimulatedAndroid either with plain
 * FrameworkRef values, which the test releases itself, or through holdObject and ScopedRef, which
 * release on destruction. They then read two records the simulation keeps: the number of live
 * references and the text log of calls. The last test covers what current() returns before and
 * after a bridge is provided to the runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/bridge/bridge.h"
#include "platform/bridge/simulated_android.h"
#include "platform/core/runtime.h"

namespace {

using namespace engine::bridge;

TEST(References, ReleasingTwiceOrAStaleReferenceTouchesNoLiveOne) {
  SimulatedAndroid framework("com.ringfall.game");
  auto first = framework.findClass("android.content.Intent");
  ASSERT_TRUE(first);
  framework.release(*first);
  // The freed slot is used again; the old reference must not reach the new object.
  auto second = framework.newObject(*framework.findClass("android.content.Intent"));
  ASSERT_TRUE(second);
  // Both extra releases must be logged and otherwise ignored. If a reference were matched by its
  // slot alone, they could free the object now held by second, and the setType call below would
  // fail.
  framework.release(*first);
  framework.release(*first);
  EXPECT_TRUE(discardValue(framework, framework.call(*second, "setType", {"text/plain"})));

  auto stale = framework.call(*first, "getFlags");
  EXPECT_FALSE(stale);
  EXPECT_NE(stale.error().find("stale reference"), std::string::npos) << stale.error();
  auto staleArgument =
      framework.callStatic(*framework.findClass("android.content.Intent"), "createChooser", {*first, "Share Via"});
  EXPECT_FALSE(staleArgument);
  EXPECT_NE(staleArgument.error().find("stale argument"), std::string::npos) << staleArgument.error();
  EXPECT_TRUE(framework.calls().back().starts_with("static android.content.Intent.createChooser(<stale>"))
      << framework.calls().back();
  // The first release was of a live class and is logged under another text, so just the two
  // repeats count here.
  EXPECT_EQ(std::count(framework.calls().begin(), framework.calls().end(), "release <stale>"), 2);
}

TEST(References, AReferenceFromAnotherBridgeIsStaleThere) {
  SimulatedAndroid one("com.ringfall.game");
  SimulatedAndroid other("com.ringfall.game");
  auto activity = one.currentActivity();
  ASSERT_TRUE(activity);
  EXPECT_FALSE(other.call(*activity, "finish"));
  // A successful finish marks the process as ending, so this shows that the refused call had no
  // effect either.
  EXPECT_FALSE(other.processEnding());
  other.release(*activity);
  EXPECT_EQ(one.liveReferences(), 1u);
  EXPECT_TRUE(discardValue(one, one.call(*activity, "finish")));
}

TEST(References, NullAndClassMixUpsFailInsteadOfCrashing) {
  SimulatedAndroid framework("com.ringfall.game");
  EXPECT_FALSE(framework.call(FrameworkRef{}, "finish"));
  EXPECT_EQ(framework.calls().back(), "call null.finish() failed: null receiver");
  auto activity = framework.currentActivity();
  ASSERT_TRUE(activity);
  EXPECT_FALSE(framework.callStatic(*activity, "myPid"));
  EXPECT_FALSE(framework.newObject(*activity));
  EXPECT_FALSE(framework.staticField(*activity, "ACTION_SEND"));
  framework.release(FrameworkRef{});
  // The one live reference is the activity: the refused calls made none, and releasing null took
  // none away.
  EXPECT_EQ(framework.liveReferences(), 1u);
}

TEST(References, AScopedReferenceIsReleasedOnceWhereverItMoves) {
  SimulatedAndroid framework("com.ringfall.game");
  {
    auto held = holdObject(framework, framework.currentActivity());
    ASSERT_TRUE(held);
    // One reference passes through three wrappers. Each moved-from wrapper must forget it, or the
    // end of the block would release it again.
    ScopedRef moved = std::move(*held);
    ScopedRef assigned;
    assigned = std::move(moved);
    EXPECT_EQ(framework.liveReferences(), 1u);
  }
  EXPECT_EQ(framework.liveReferences(), 0u);
  std::size_t releases = 0;
  // Each match adds 1. The live count alone would not reveal a double release, since a stale
  // release is logged but changes no count.
  for (const std::string& line : framework.calls()) releases += line.starts_with("release ");
  EXPECT_EQ(releases, 1u);
}

TEST(References, HoldingAnObjectFailsForNullAndOtherKinds) {
  SimulatedAndroid framework("com.ringfall.game");
  auto activity = holdObject(framework, framework.currentActivity());
  ASSERT_TRUE(activity);
  // The call itself succeeds and yields null; holdObject is what turns that into an error, so
  // callers need a single check.
  auto noService = holdObject(framework, framework.call(activity->get(), "getSystemService", {"vibrator"}));
  EXPECT_FALSE(noService);
  EXPECT_EQ(noService.error(), "returned null");
  auto name = holdObject(framework, framework.call(activity->get(), "getPackageName"));
  EXPECT_FALSE(name);
  EXPECT_EQ(name.error(), "returned String, not an object");
  auto wrongKind = valueAs<std::int32_t>(framework.call(activity->get(), "getPackageName"));
  EXPECT_FALSE(wrongKind);
  EXPECT_EQ(wrongKind.error(), "returned String, not int");
}

TEST(References, WithoutABridgeEveryOperationFails) {
  engine::Runtime runtime;
  Bridge& absent = current();
  EXPECT_FALSE(absent.currentActivity());
  EXPECT_FALSE(absent.findClass("android.content.Intent"));
  EXPECT_FALSE(absent.call(FrameworkRef{}, "finish"));
  // A made-up reference that is not null must also be harmless when there is no bridge behind the
  // call.
  absent.release(FrameworkRef{1, 1, 1});

  SimulatedAndroid framework("com.ringfall.game");
  runtime.services().provide<Bridge>(&framework);
  EXPECT_EQ(&current(), &framework);
}

}  // namespace
