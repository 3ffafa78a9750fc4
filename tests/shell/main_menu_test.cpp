/*
 * Checks the main menu from its first frame: scores, sound buttons and screen settings, then how
 * the Back key and the exit question behave. Stored values are set before start(), because the
 * menu is checked straight after its first frame. Back key tests depend on the platform given to
 * start(), which is Android unless stated.
 */
#include <gtest/gtest.h>

#include "shell/main_manager.h"
#include "tests/shell/menu_fixture.h"

namespace {

TEST(MainMenu, FirstStartShowsZeroScoresSoundOnAndFixesTheScreen) {
  MenuGame game;
  game.start("MainScene");
  EXPECT_EQ(game.mainMenu().bestScoreText->text(), "0");
  EXPECT_EQ(game.mainMenu().ScoreText->text(), "0");
  EXPECT_TRUE(game.shown("SoundOnButton"));
  EXPECT_FALSE(game.shown("SoundOffButton"));
  // These are the application's settings after the scene has started, so the menu itself must have
  // asked for them.
  const engine::ScreenSettings& screen = game.app.screen();
  EXPECT_EQ(screen.width, 1080);
  EXPECT_EQ(screen.height, 1920);
  EXPECT_TRUE(screen.fullscreen);
  EXPECT_EQ(screen.sleepTimeout, engine::ScreenSettings::kNeverSleep);
  // Whatever the first start writes to the store must also be saved by the end of it.
  EXPECT_FALSE(game.store.hasUnsavedChanges());
}

TEST(MainMenu, ShowsStoredBestAndLastScore) {
  MenuGame game;
  // Both keys are written before the scene loads and use different numbers, so swapped labels
  // would be noticed.
  game.store.setInt("bestscore", 9);
  game.store.setInt("score", 5);
  game.start("MainScene");
  EXPECT_EQ(game.mainMenu().bestScoreText->text(), "9");
  EXPECT_EQ(game.mainMenu().ScoreText->text(), "5");
}

TEST(MainMenu, BackKeyClosesLanguagesThenHelpThenSignInThenTogglesTheExitConfirmation) {
  MenuGame game;
  game.start("MainScene");
  // Opens help, sign-in, languages and the language question in turn, all left open at once. Help
  // was opened before sign-in and still closes before it, so the key follows a fixed order and not
  // the latest opening.
  game.click("HelpButton");
  game.click("SettingsButton");
  game.click("LanguageButton");
  game.click("Laguagebuttn7");
  // What must be shown after one release. Each row starts from the state the row before it left,
  // so the rows cannot be reordered.
  struct After {
    bool confirm, languages, help, signIn, exit, middle, top;
  };
  const After steps[] = {
      {false, true, true, true, false, false, true},     // the language question closes first
      {false, false, true, true, false, false, true},    // then the language panel
      {false, false, false, true, false, false, true},   // help closes, banners untouched
      {false, false, false, false, false, false, true},  // sign-in closes
      {false, false, false, false, true, true, false},   // exit confirmation opens with the middle banner
      {false, false, false, false, false, false, true},  // and closes again with the top banner
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    game.releaseBack();
    SCOPED_TRACE("release " + std::to_string(i + 1));
    EXPECT_EQ(game.shown("LanguageConfirmPanel"), steps[i].confirm);
    EXPECT_EQ(game.shown("LanguagePanel"), steps[i].languages);
    EXPECT_EQ(game.shown("HelpPanel"), steps[i].help);
    EXPECT_EQ(game.shown("SignInPanel"), steps[i].signIn);
    EXPECT_EQ(game.shown("ExitPanel"), steps[i].exit);
    EXPECT_EQ(game.middleShown(), steps[i].middle);
    EXPECT_EQ(game.topShown(), steps[i].top);
  }
  // Six releases load the middle banner once, at the fifth, when the exit question opens. Closing
  // that question with Back does not quit.
  EXPECT_EQ(game.middleLoads(), 1);
  EXPECT_FALSE(game.app.quitRequested());
}

TEST(MainMenu, BackKeyDoesNothingOffAndroid) {
  MenuGame game;
  game.start("MainScene", engine::Platform::Desktop);
  game.releaseBack();
  EXPECT_FALSE(game.shown("ExitPanel"));
  // The second half covers an open panel: off Android the key neither opens the exit question nor
  // closes help.
  game.click("HelpButton");
  game.releaseBack();
  EXPECT_TRUE(game.shown("HelpPanel"));
  EXPECT_EQ(game.middleLoads(), 0);
}

TEST(MainMenu, ExitConfirmationQuitsOnlyOnYes) {
  MenuGame game;
  game.start("MainScene", engine::Platform::Desktop);
  game.click("ExitButton");
  // Answering No must leave the question usable, so it is opened a second time before Yes is
  // clicked.
  game.click("ExitNoButton");
  EXPECT_FALSE(game.app.quitRequested());
  game.click("ExitButton");
  game.click("ExitYesButton");
  EXPECT_TRUE(game.app.quitRequested());
}

}  // namespace
