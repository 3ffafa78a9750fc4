/*
 * Runs the main menu's sign-in against the local game-services client, whose outcome, player name
 * and delay in frames the tests choose. Loading MainScene starts an attempt by itself; its answer
 * arrives in a later frame and changes the log label and the two button groups. The tests
 * therefore step frames by count and compare the panel before and after the answer. Signln, on the
 * other component, takes a path that shows only in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/google_login.h"
#include "services/google_manager.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::SignInOutcome;

// The delay counts frames from the attempt to its answer: with 1, the attempt made in the start's
// frame is answered by the next frames() call.
engine::LocalGameServices::Settings gamesWith(SignInOutcome outcome, std::string name, int delay = 1) {
  engine::LocalGameServices::Settings settings;
  settings.outcome = outcome;
  settings.userName = std::move(name);
  settings.resultDelayFrames = delay;
  return settings;
}

GoogleManager& manager(MenuGame& game) { return *game.runtime.findFirst<GoogleManager>(); }
std::string logText(MenuGame& game) { return manager(game).LogText->text(); }

// What the sign-in panel shows.
struct Panel {
  std::string label;  // "{id}" stands for the signed-in player's identifier
  bool signInGroup;
  bool signOutGroup;
};

void expectPanel(MenuGame& game, const Panel& expected) {
  std::string label = expected.label;
  // The four characters of the mark give way to the client's current id, so with an id of p7 a
  // label that begins with {id} must begin with p7. A label without the mark is compared as it
  // stands.
  if (const auto at = label.find("{id}"); at != std::string::npos) label.replace(at, 4, game.games.localUser().id);
  EXPECT_EQ(logText(game), label);
  // The groups' own flags: the panel around them may be closed.
  EXPECT_EQ(game.object("GoogleLogins")->activeSelf(), expected.signInGroup);
  EXPECT_EQ(game.object("GoogleLogouts")->activeSelf(), expected.signOutGroup);
}

TEST(SignIn, EachResultShowsOnTheLabelAndTheGroups) {
  struct Case {
    const char* what;
    SignInOutcome outcome;
    std::string name;
    // After the first frame's automatic attempt has been answered.
    std::function<void(MenuGame&)> then;
    Panel panel;
    bool signedIn;
  };
  const auto nothing = [](MenuGame&) {};
  const auto logOut = [](MenuGame& game) { manager(game).LogOut(); };
  // Failing and cancelling look alike on the panel, and a sign-out rewrites the label even when
  // nobody was signed in.
  const Case cases[] = {
      {"success", SignInOutcome::Ok, "Mina", nothing, {"{id} \n Mina", false, true}, true},
      {"success without a name", SignInOutcome::Ok, "", nothing, {"{id} \n ", false, true}, true},
      {"failure", SignInOutcome::Fail, "Mina", nothing, {"Google login False", true, false}, false},
      {"cancelled", SignInOutcome::Cancel, "Mina", nothing, {"Google login False", true, false}, false},
      {"sign-out", SignInOutcome::Ok, "Mina", logOut, {"Google Logout", true, false}, false},
      {"sign-out while signed out", SignInOutcome::Fail, "Mina", logOut, {"Google Logout", true, false}, false},
      {"signing in again from the button",
       SignInOutcome::Ok,
       "Mina",
       [](MenuGame& game) {
         // A click runs a frame itself, which covers the one-frame delay, so the second sign-in is
         // answered before the panel is checked.
         game.click("SignOutButton");
         game.click("SignInButton");
       },
       {"{id} \n Mina", false, true},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game(gamesWith(c.outcome, c.name));
    game.start("MainScene");
    game.frames();
    game.click("GamesButton");
    c.then(game);
    expectPanel(game, c.panel);
    EXPECT_EQ(game.games.signedIn(), c.signedIn);
  }
}

TEST(SignIn, UntilTheFirstResultTheSceneGivesTheLabelAndTheGroups) {
  MenuGame game(gamesWith(SignInOutcome::Ok, "Mina", 5));
  game.start("MainScene");
  // Three of the five frames leave the scene's own text in place; the two that follow bring the
  // answer.
  game.frames(3);
  expectPanel(game, {"Not signed in", true, false});
  game.frames(2);
  expectPanel(game, {"{id} \n Mina", false, true});
}

TEST(SignIn, OfTwoOverlappingAttemptsTheResultThatArrivesLastDecides) {
  struct Case {
    const char* what;
    SignInOutcome first;
    int firstDelay;
    SignInOutcome second;
    int secondDelay;
    Panel panel;
  };
  const Case cases[] = {
      {"a late failure undoes an early success",
       SignInOutcome::Fail,
       12,
       SignInOutcome::Ok,
       3,
       {"Google login False", true, false}},
      {"a late success undoes an early failure",
       SignInOutcome::Ok,
       12,
       SignInOutcome::Cancel,
       3,
       {"{id} \n Mina", false, true}},
      {"in order, the second decides",
       SignInOutcome::Ok,
       3,
       SignInOutcome::Fail,
       6,
       {"Google login False", true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game(gamesWith(c.first, "Mina", c.firstDelay));
    game.start("MainScene");  // the automatic attempt
    // The attempt already under way keeps the outcome and delay it began with; the new settings
    // are for the second attempt below.
    game.games.setSignInOutcome(c.second);
    game.games.setResultDelay(c.secondDelay);
    manager(game).Login();
    // No frame runs between the two attempts, so both delays count from the same point. With 12
    // and 3 the second answers after 3 frames, and 12 - 3 = 9 more bring the first one's answer,
    // which must win.
    const int earlier = std::min(c.firstDelay, c.secondDelay);
    game.frames(earlier);
    // The attempt with the shorter delay has answered by now; in the first case that is the second
    // attempt, with Ok, so the client is signed in until the late failure.
    const bool earlyOk = (c.firstDelay < c.secondDelay ? c.first : c.second) == SignInOutcome::Ok;
    EXPECT_EQ(game.games.signedIn(), earlyOk) << "after the earlier result";
    game.frames(std::max(c.firstDelay, c.secondDelay) - earlier);
    expectPanel(game, c.panel);
  }
}

TEST(SignIn, SignlnWritesOnlyTheLog) {
  struct Case {
    SignInOutcome outcome;
    const char* line;
  };
  for (const Case& c : {Case{SignInOutcome::Ok, "로그인 성공"}, Case{SignInOutcome::Fail, "로그인 실패"},
                        Case{SignInOutcome::Cancel, "로그인 실패"}}) {
    SCOPED_TRACE(c.line);
    MenuGame game(gamesWith(SignInOutcome::Fail, "Mina"));
    game.start("MainScene");
    game.frames();
    game.click("GamesButton");
    // The automatic attempt is made to fail first, so a successful Signln that touched the panel
    // would change this state.
    const Panel before{"Google login False", true, false};
    expectPanel(game, before);
    // Taken before the call and compared at the end, so a preference written on the way would
    // show.
    const auto prefs = game.store.values();

    testing_support::LogCapture log;
    game.games.setSignInOutcome(c.outcome);
    game.runtime.findFirst<GoogleLogin>()->Signln();
    EXPECT_FALSE(log.contains(c.line)) << "the result came inside the call";
    game.frames();
    EXPECT_TRUE(log.contains(c.line));
    expectPanel(game, before);
    EXPECT_TRUE(game.shown("SignInPanel"));
    EXPECT_EQ(game.store.values(), prefs);
  }
}

TEST(SignIn, BothComponentsSetTheClientUpAndEveryLoadSignsInAgain) {
  MenuGame game;
  game.start("MainScene");
  EXPECT_TRUE(game.games.config().requestIdToken);
  EXPECT_TRUE(game.games.debugLog());
  // One activation from each of the two components; coming back to the main menu makes it 4.
  EXPECT_EQ(game.games.activations(), 2);
  EXPECT_EQ(&engine::social(), &game.games);
  game.frames();
  const std::string signedIn = logText(game);

  game.load("GameScene");
  game.load("MainScene");
  EXPECT_EQ(game.games.activations(), 4);
  // The reloaded scene starts from its built text again, and the new attempt needs one more frame
  // for its answer.
  expectPanel(game, {"Not signed in", true, false});
  game.frames();
  EXPECT_EQ(logText(game), signedIn) << "the same player, kept for the run";
}

// The panel's prompt says what the shown button offers: why to sign in while signed out, what
// signing in gave once signed in; in the language in force.
TEST(SignIn, ThePromptFollowsTheSignInState) {
  const std::string signInEn = "Sign in to keep your achievements and see the leaderboards.";
  const std::string signedInEn = "You are signed in, so your achievements are kept and you can see the leaderboards.";
  const std::string signedInDe = "Du bist angemeldet, deine Erfolge bleiben erhalten und du siehst die Bestenlisten.";
  struct Case {
    const char* what;
    int language;
    SignInOutcome outcome;
    bool signOut;
    std::string prompt;
  };
  const Case cases[] = {
      {"signed in", 1, SignInOutcome::Ok, false, signedInEn},
      {"sign-in failed", 1, SignInOutcome::Fail, false, signInEn},
      {"signed out again", 1, SignInOutcome::Ok, true, signInEn},
      {"signed in, in German", 7, SignInOutcome::Ok, false, signedInDe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game(gamesWith(c.outcome, "Mina"));
    game.store.setInt("LanguageStats", c.language);
    game.start("MainScene");
    game.frames();
    game.click("GamesButton");
    if (c.signOut) game.click("SignOutButton");
    game.frames();
    // Every prompt on the open panel: exactly one shows.
    std::vector<std::string> shown;
    for (const char* name : {"SignInText", "SignedInText"}) {
      const engine::Object* prompt = game.object(name);
      if (prompt && prompt->activeInHierarchy()) shown.push_back(prompt->getComponent<engine::Label>()->text());
    }
    EXPECT_EQ(shown, std::vector<std::string>{c.prompt});
  }
}

}  // namespace
