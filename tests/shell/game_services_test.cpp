/*
 * The tests press the sign-in panel's buttons and check two sides: what the games client recorded,
 * as reports, achievements and an open overlay, and what the game itself shows and stores. stateOf
 * takes a snapshot of the game's side, so a test can prove that an operation changed nothing
 * there. openPanel has to run first, since it starts the menu, lets the sign-in finish and opens
 * the panel with the buttons. Tests that touch or type also add a UiInput to the runtime.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/ui/rect.h"
#include "platform/ui/ui_input.h"
#include "services/google_manager.h"
#include "services/gpgs_ids.h"
#include "tests/shell/menu_fixture.h"

namespace {

// What the game itself shows and keeps: every label's text, the shown objects, the store.
struct GameState {
  // Keyed by object name, so of several labels with one name only the last visited is kept.
  std::map<std::string, std::string> labels;
  std::set<std::string> shown;
  std::map<std::string, std::int32_t, std::less<>> prefs;
  // Compared along with the values, so a difference in the pending-save flag alone makes two
  // states unequal.
  bool unsaved = false;
  // The default compares every member, so one EXPECT_EQ covers the whole snapshot.
  friend bool operator==(const GameState&, const GameState&) = default;
};

GameState stateOf(MenuGame& game) {
  GameState state;
  game.runtime.forEachObject([&](const engine::Object& o) {
    if (o.name().starts_with("GamesOverlay")) return;  // the client's, not the game's
    // Label text is taken even from hidden objects, while the shown set takes only those active
    // along with all their parents.
    if (const auto* label = o.getComponent<engine::Label>()) state.labels[o.name()] = label->text();
    if (o.activeInHierarchy()) state.shown.insert(o.name());
  });
  state.prefs = game.store.values();
  state.unsaved = game.store.hasUnsavedChanges();
  return state;
}

// The result is dereferenced, so a scene with a GoogleManager has to be loaded first.
GoogleManager& manager(MenuGame& game) { return *game.runtime.findFirst<GoogleManager>(); }

// The main menu with the sign-in panel open, the automatic sign-in answered.
void openPanel(MenuGame& game, engine::Platform platform = engine::Platform::Android) {
  game.start("MainScene", platform);
  game.frames();
  game.click("GamesButton");
}

// Five of these are unlocks, which is where the five reports in the signed-out test come from.
const char* const kEveryOperation[] = {
    "AchievementsButton",       "LeaderboardsButton",       "UnlockAchievement1Button", "UnlockAchievement2Button",
    "UnlockAchievement3Button", "UnlockAchievement4Button", "UnlockAchievement5Button", "Leaderboard1Button",
    "Leaderboard2Button",       "Leaderboard3Button",       "Leaderboard4Button",
};

TEST(GameServices, UnlockingTwiceSendsTwoReportsAndTheGameShowsNothing) {
  MenuGame game;
  openPanel(game);
  // Taken after the panel is open, so that opening it does not count as a change.
  const GameState before = stateOf(game);
  game.click("UnlockAchievement1Button");
  game.click("UnlockAchievement1Button");
  game.frames();

  const auto& reports = game.games.reports();
  // An achievement that is already unlocked is reported again, and the second report is accepted
  // too.
  ASSERT_EQ(reports.size(), 2u);
  for (const auto& report : reports) {
    EXPECT_EQ(report.id, GPGSIds::achievement_star10);
    EXPECT_EQ(report.percent, 100.0);
    EXPECT_TRUE(report.accepted);
  }
  EXPECT_TRUE(game.games.achievements().at(GPGSIds::achievement_star10));
  EXPECT_FALSE(game.games.achievements().at(GPGSIds::achievement_star100));
  EXPECT_EQ(stateOf(game), before);
}

TEST(GameServices, EveryButtonReachesItsAchievementOrLeaderboard) {
  // Each case sets either report or overlay and leaves the other null; the null side is checked to
  // have stayed empty.
  struct Case {
    const char* button;
    const char* report;   // the achievement reported, or null
    const char* overlay;  // the client's screen, or null
  };
  const std::string board = "leaderboard ";
  const Case cases[] = {
      {"UnlockAchievement1Button", GPGSIds::achievement_star10, nullptr},
      {"UnlockAchievement2Button", GPGSIds::achievement_star100, nullptr},
      {"UnlockAchievement3Button", GPGSIds::achievement_star500, nullptr},
      {"UnlockAchievement4Button", GPGSIds::achievement_star1000, nullptr},
      {"UnlockAchievement5Button", GPGSIds::achievement_star1500, nullptr},
      {"AchievementsButton", nullptr, "achievements"},
      {"LeaderboardsButton", nullptr, "leaderboards"},
      {"Leaderboard1Button", nullptr, "leaderboard CgkIk5pZ9rEAIQBg"},
      {"Leaderboard2Button", nullptr, "leaderboard CgkIk5pZ9rEAIQBw"},
      {"Leaderboard3Button", nullptr, "leaderboard CgkIk5pZ9rEAIQCA"},
      {"Leaderboard4Button", nullptr, "leaderboard CgkIk5pZ9rEAIQCQ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new game for each button keeps reports from adding up, so exactly one is expected.
    MenuGame game;
    openPanel(game);
    game.click(c.button);
    if (c.report) {
      ASSERT_EQ(game.games.reports().size(), 1u);
      EXPECT_EQ(game.games.reports()[0].id, c.report);
    } else {
      EXPECT_TRUE(game.games.reports().empty());
    }
    EXPECT_EQ(game.games.overlay().value_or("none"), c.overlay ? c.overlay : "none");
  }
}

TEST(GameServices, WhileSignedOutNoOperationChangesTheGame) {
  // The outcome is passed to the constructor because the menu signs in by itself as soon as it
  // starts.
  auto settings = MenuGame::defaultGames();
  settings.outcome = engine::SignInOutcome::Fail;
  MenuGame game(settings);
  openPanel(game);
  const GameState before = stateOf(game);
  for (const char* button : kEveryOperation) game.click(button);
  game.frames();
  EXPECT_EQ(stateOf(game), before);
  // Signed-out unlocks are still recorded, one for each of the five buttons, but none is accepted.
  EXPECT_EQ(game.games.reports().size(), 5u);
  for (const auto& report : game.games.reports()) EXPECT_FALSE(report.accepted) << report.id;
  for (const auto& [id, unlocked] : game.games.achievements()) EXPECT_FALSE(unlocked) << id;
  EXPECT_FALSE(game.games.overlay());
}

TEST(GameServices, TheClientsScreenClosesOnATapOrTheBackKeyAndTheMenuBehindSeesNeither) {
  enum class Close { TapOnAMenuButton, BackKey, BackKeyOnTheDesktop };
  for (const Close close : {Close::TapOnAMenuButton, Close::BackKey, Close::BackKeyOnTheDesktop}) {
    SCOPED_TRACE(static_cast<int>(close));
    MenuGame game;
    engine::UiInput ui(game.runtime);
    // The system turns presses on runtime.input() into UI taps; game.click works without it in the
    // other tests.
    game.runtime.addSystem(&ui);
    openPanel(game, close == Close::BackKeyOnTheDesktop ? engine::Platform::Desktop : engine::Platform::Android);
    game.click("AchievementsButton");
    ASSERT_EQ(game.games.overlay().value_or("none"), "achievements");
    game.frames();

    if (close == Close::TapOnAMenuButton) {
      // Where the panel's close button lies under the screen.
      const auto box = game.object("SignInCloseButton")->getComponent<engine::UiRect>()->box();
      // The middle of the box is a point that surely lies on the button.
      const glm::vec2 at = (box.min + box.max) * 0.5f;
      game.runtime.input().pressPointer(at);
      // Press and release fall in separate frames, so that each is seen by a frame of its own.
      game.frames();
      game.runtime.input().releasePointer(at);
      game.frames();
    } else {
      game.releaseBack();
    }
    EXPECT_FALSE(game.games.overlay());
    // The tap landed on the panel's own close button, or the back key was released, and the panel
    // is still open: the overlay used up the input.
    EXPECT_TRUE(game.shown("SignInPanel"));
    // overlay() is empty at once, but the overlay's object is checked only after more frames have
    // run.
    game.frames();
    EXPECT_FALSE(game.shown("GamesOverlay"));
    // The next back key is the menu's again.
    if (close == Close::BackKey) {
      game.releaseBack();
      EXPECT_FALSE(game.shown("SignInPanel"));
    }
    // ui was added by address and is destroyed before game, so it has to be taken out of the
    // runtime first.
    game.runtime.removeSystem(&ui);
  }
}

TEST(GameServices, TheClientsScreensSpeakTheChosenLanguage) {
  struct Case {
    std::int32_t language;
    const char* title;
    const char* firstAchievement;
    const char* locked;
    const char* hint;
    bool mirrored;  // the badge on the right, the state on the left
  };
  const Case cases[] = {
      {1, "Achievements", "10 stars", "Locked", "Tap to close", false},
      {3, "업적", "별 10개", "미달성", "탭하여 닫기", false},
      {4, "الإنجازات", "النجوم: 10", "مقفل", "انقر للإغلاق", true},
      {7, "Erfolge", "10 Sterne", "Gesperrt", "Zum Schließen tippen", false},
      {12, "הישגים", "10 כוכבים", "נעול", "הקישו לסגירה", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MenuGame game;
    // The language is stored before the menu starts, so it is already in place when the texts are
    // made.
    game.store.setInt("LanguageStats", c.language);
    openPanel(game);
    game.click("AchievementsButton");
    const auto text = [&](const char* name) { return game.object(name)->getComponent<engine::Label>()->text(); };
    EXPECT_EQ(text("GamesOverlayTitle"), c.title);
    EXPECT_EQ(text("GamesOverlayRow1Name"), c.firstAchievement);
    EXPECT_EQ(text("GamesOverlayRow1State"), c.locked);
    EXPECT_EQ(text("GamesOverlayHint"), c.hint);
    // None of the five achievements is unlocked in a new game, and the count keeps these digits in
    // every language, Arabic included.
    EXPECT_EQ(text("GamesOverlaySubtitle"), "0 / 5");
    const auto left = [&](const char* name) { return game.object(name)->getComponent<engine::UiRect>()->box().min.x; };
    // Compares left edges: the badge starting further right than the state means a mirrored row,
    // as in Arabic and Hebrew.
    EXPECT_EQ(left("GamesOverlayRow1Badge") > left("GamesOverlayRow1State"), c.mirrored);
  }
}

TEST(GameServices, TheScoreFieldTakesTypingInAnyScript) {
  MenuGame game;
  engine::UiInput ui(game.runtime);
  game.runtime.addSystem(&ui);
  openPanel(game);
  const auto box = game.object("ScoreInput")->getComponent<engine::UiRect>()->box();
  const glm::vec2 at = (box.min + box.max) * 0.5f;
  game.runtime.input().pressPointer(at);
  game.frames();
  game.runtime.input().releasePointer(at);
  game.frames();
  // The tap above gave the field focus, which is checked before any typing.
  auto& field = *manager(game).ScoreInput;
  EXPECT_TRUE(field.focused);
  ui.typeText("점수 ١٢٣ नमस्ते 分数");
  game.frames();
  EXPECT_EQ(field.text, "점수 ١٢٣ नमस्ते 分数");
  // Erasing takes off the whole last character, which is three bytes in UTF-8; removing a single
  // byte would leave broken text.
  ui.eraseBackward();
  game.frames();
  EXPECT_EQ(field.text, "점수 ١٢٣ नमस्ते 分");
  game.runtime.removeSystem(&ui);
}

}  // namespace
