/*
 * Checks the share button in both of its forms: on a phone it opens the system share sheet through
 * a simulated Android framework, on the desktop it copies the link. The simulated framework
 * records each call and each released reference as text, and the tests compare that record with
 * expectedCalls(). The failure test breaks one step at a time and uses the same list as the
 * measure for what came before the break. In every phone case the count of live references must
 * end at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/outside_links.h"
#include "platform/bridge/simulated_android.h"
#include "services/android_share.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::bridge::SimulatedAndroid;

// The main menu on a phone whose framework is simulated.
struct PhoneMenu {
  // Runs after both members are built, so the framework's address is valid. The bridge is provided
  // before the scene starts, so the menu can find it from its first frame.
  PhoneMenu() {
    game.runtime.services().provide<engine::bridge::Bridge>(&framework);
    game.start("MainScene");
  }
  MenuGame game;
  SimulatedAndroid framework{"com.ringfall.game"};
};

// The developer address already has a query with its id, so the extra parameter is joined with an
// ampersand.
const std::string kBody = std::string(outside_links::kDeveloperPage) + "&showAllReviews=true";

// The full record of one successful share. Each of the four calls on the Intent returns a further
// reference, released at once. Five are held to the end: the Intent class, the Intent, the engine
// class, the activity and the chooser.
std::vector<std::string> expectedCalls() {
  return {
      "class android.content.Intent",
      "new android.content.Intent()",
      "field android.content.Intent.ACTION_SEND",
      "call Intent.setAction(\"android.intent.action.SEND\")",
      "release Intent",
      "call Intent.setType(\"text/plain\")",
      "release Intent",
      "field android.content.Intent.EXTRA_SUBJECT",
      "call Intent.putExtra(\"android.intent.extra.SUBJECT\", \"\")",
      "release Intent",
      "field android.content.Intent.EXTRA_TEXT",
      "call Intent.putExtra(\"android.intent.extra.TEXT\", \"" + kBody + "\")",
      "release Intent",
      "class com.ringfall.engine.Engine",
      "field com.ringfall.engine.Engine.currentActivity",
      "static android.content.Intent.createChooser(Intent, \"Share Via\")",
      "call Activity.startActivity(Intent)",
      // The references the share held, in the reverse order of taking them.
      "release Intent",
      "release Activity",
      "release com.ringfall.engine.Engine",
      "release Intent",
      "release android.content.Intent",
  };
}

TEST(Share, TheTextIsTheDeveloperPageWithItsReviewsAndTheSubjectIsEmpty) {
  EXPECT_EQ(AndroidShare::body, kBody);
  EXPECT_EQ(std::string(AndroidShare::subject), "");
}

TEST(Share, OnAPhoneTheShareSheetOpensThroughTheFrameworkInOrder) {
  // The sequence and texts are the same for each of these languages: the share does not follow the
  // chosen language.
  for (const std::int32_t language : {1, 3, 12}) {
    SCOPED_TRACE(language);
    PhoneMenu phone;
    phone.game.store.setInt("LanguageStats", language);
    // Loaded again because a running menu does not pick up a changed language number.
    phone.game.load("MainScene");
    phone.game.click("ShareButton");
    // Compares the whole record, so an extra, missing or reordered call fails as well.
    EXPECT_EQ(phone.framework.calls(), expectedCalls());
    EXPECT_EQ(phone.framework.liveReferences(), 0u);

    ASSERT_EQ(phone.framework.startedActivities().size(), 1u);
    const auto& chooser = phone.framework.startedActivities()[0];
    EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(chooser.extras.at("android.intent.extra.TITLE"), "Share Via");
    // The chooser wraps the real request: the outer intent carries the title, and its target
    // carries the type, subject and text.
    ASSERT_TRUE(chooser.target);
    EXPECT_EQ(chooser.target->action, "android.intent.action.SEND");
    EXPECT_EQ(chooser.target->type, "text/plain");
    ASSERT_TRUE(chooser.target->extras.contains("android.intent.extra.SUBJECT")) << "an empty subject, not none";
    EXPECT_EQ(chooser.target->extras.at("android.intent.extra.SUBJECT"), "");
    EXPECT_EQ(chooser.target->extras.at("android.intent.extra.TEXT"), kBody);
    // The clipboard belongs to the desktop form and stays unset on a phone.
    EXPECT_FALSE(phone.game.app.clipboardText());
  }
}

TEST(Share, AFailedStepEndsTheShareAndEveryReferenceStillGoesBack) {
  // Steps are numbered by the simulated framework and do not match positions in the record: step 4
  // is setType, which is the sixth entry there.
  struct Case {
    int step;
    const char* failedCall;
    const char* lastRelease;  // null: nothing was held
  };
  const Case cases[] = {
      {1, "class android.content.Intent", nullptr},
      {2, "new android.content.Intent()", "release android.content.Intent"},
      {3, "field android.content.Intent.ACTION_SEND", "release android.content.Intent"},
      {4, "call Intent.setType(\"text/plain\")", "release android.content.Intent"},
      {5, "field android.content.Intent.EXTRA_SUBJECT", "release android.content.Intent"},
      {6, "field android.content.Intent.EXTRA_TEXT", "release android.content.Intent"},
      {7, "class com.ringfall.engine.Engine", "release android.content.Intent"},
      {8, "static android.content.Intent.createChooser(Intent, \"Share Via\")", "release android.content.Intent"},
      {9, "call Activity.startActivity(Intent)", "release android.content.Intent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    PhoneMenu phone;
    // Arms the failure before the click; a refused step number would leave a normal share and make
    // the checks below meaningless.
    ASSERT_TRUE(phone.framework.failShareStep(c.step));
    testing_support::LogCapture log;
    phone.game.click("ShareButton");

    const auto& calls = phone.framework.calls();
    std::vector<std::size_t> failures;
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].find(" failed: ") != std::string::npos) failures.push_back(i);
    // Exactly one failed call means that the share neither retries nor carries on to another step
    // that fails.
    ASSERT_EQ(failures.size(), 1u);
    const std::size_t at = failures[0];
    EXPECT_TRUE(calls[at].starts_with(c.failedCall)) << calls[at];
    // The calls before the failure are the sequence's own, in order.
    const auto expected = expectedCalls();
    // For step 4 the failure sits at index 5, so entries 0 to 4 must equal the successful run.
    for (std::size_t i = 0; i < at; ++i) EXPECT_EQ(calls[i], expected[i]);
    // After the failure only releases may follow. For step 4 these return the Intent and then its
    // class, the last one being the first taken.
    for (std::size_t i = at + 1; i < calls.size(); ++i) EXPECT_TRUE(calls[i].starts_with("release ")) << calls[i];
    // When the first step fails nothing has been taken yet, so the failed call is the only entry
    // in the record.
    if (c.lastRelease)
      EXPECT_EQ(calls.back(), c.lastRelease);
    else
      EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(phone.framework.liveReferences(), 0u);
    EXPECT_TRUE(phone.framework.startedActivities().empty());
    EXPECT_TRUE(log.contains("share: ")) << "the failure is logged";
    // The game carries on: the menu still answers.
    phone.game.click("HelpButton");
    EXPECT_TRUE(phone.game.shown("HelpPanel"));
  }
  // Only 1 to 9 are steps; the numbers just outside that range and a negative one are refused.
  for (int step : {0, 10, 11, -1}) {
    SimulatedAndroid framework("com.ringfall.game");
    EXPECT_FALSE(framework.failShareStep(step)) << step;
  }
}

// No bridge is provided here. The same text as on the phone is copied, and no address is opened in
// its place.
TEST(Share, OnTheDesktopTheLinkGoesToTheClipboard) {
  MenuGame game;
  game.start("MainScene", engine::Platform::Desktop);
  testing_support::LogCapture log;
  game.click("ShareButton");
  // Must hold before the next line, which dereferences the optional text.
  ASSERT_TRUE(game.app.clipboardText());
  EXPECT_EQ(*game.app.clipboardText(), kBody);
  EXPECT_TRUE(log.contains("clipboard")) << "the log says where the link went";
  EXPECT_TRUE(game.app.openedUrls().empty());
}

}  // namespace
