/*
 * Checks the in-game menu's panels together with what they drive: the time scale, the listener
 * volume and the top and middle banners. Most tests reach the scene through startGame(), which
 * passes the main menu first because that is where the banners are made. Panels are opened either
 * by calling GameManager or by clicking, and then closed by the Back key, a button or an
 * application resume. An open pause panel goes with a time scale of 0, and leaving it by
 * ContinueButton or by the Back key restores 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/audio_source.h"
#include "shell/game_manager.h"
#include "tests/shell/menu_fixture.h"

namespace {

// One starting situation and what must hold after a single Back release: the four panels, the two
// banners and the time scale.
struct BackCase {
  const char* name;
  std::function<void(GameManager&)> setUp;
  bool restart, mainMenu, help, pause;
  bool middle, top;
  float timeScale;
};

TEST(InGameMenu, BackKeyClosesOnePanelPerReleaseInItsOrder) {
  // Back follows a fixed order, not the order of opening. In the first two rows help is opened
  // last, yet it is the restart or main menu question that closes and help that stays. Help in
  // turn goes before the pause panel, which then stays up with the time scale still 0.
  const BackCase cases[] = {
      {"restart before help",
       [](GameManager& m) {
         m.MainRestartBtn();
         m.HelpButton();
       },
       false, false, true, false, false, true, 1.0f},
      {"main menu before help",
       [](GameManager& m) {
         m.MainMenuBtn();
         m.HelpButton();
       },
       false, false, true, false, false, true, 1.0f},
      {"help over the pause panel: the pause panel and the top banner stay",
       [](GameManager& m) {
         m.StopPannel();
         m.HelpButton();
       },
       false, false, false, true, false, true, 0.0f},
      {"nothing open: the pause panel opens", [](GameManager&) {}, false, false, false, true, true, false, 0.0f},
      {"pause panel open: it closes", [](GameManager& m) { m.StopPannel(); }, false, false, false, false, false, true,
       1.0f},
      {"end-of-game screen: the pause panel opens over it", [](GameManager& m) { m.EndGame(); }, false, false, false,
       true, true, false, 0.0f},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuGame game;
    game.startGame();
    c.setUp(game.gameMenu());
    game.frames();
    game.releaseBack();
    // Fetched again after the frames, so the checks read the manager that is in the scene now.
    GameManager& m = game.gameMenu();
    EXPECT_EQ(m.MainRestartObj->activeSelf(), c.restart);
    EXPECT_EQ(m.MainMenuObj->activeSelf(), c.mainMenu);
    EXPECT_EQ(m.HelpObj->activeSelf(), c.help);
    EXPECT_EQ(m.StopObj->activeSelf(), c.pause);
    EXPECT_EQ(game.middleShown(), c.middle);
    EXPECT_EQ(game.topShown(), c.top);
    EXPECT_EQ(game.timeScale(), c.timeScale);
  }
}

TEST(InGameMenu, SecondReleaseClosesTheNextPanel) {
  MenuGame game;
  game.startGame();
  game.gameMenu().MainRestartBtn();
  game.gameMenu().HelpButton();
  // The first release takes the restart question and the second takes help. StopObj stays
  // inactive, so the second release does not also open the pause panel.
  game.releaseBack();
  game.releaseBack();
  EXPECT_FALSE(game.gameMenu().HelpObj->activeSelf());
  EXPECT_FALSE(game.gameMenu().StopObj->activeSelf());
}

TEST(InGameMenu, HelpCloseButtonOverThePausePanelBringsBackTheMiddleBanner) {
  MenuGame game;
  game.startGame();
  game.click("PauseButton");
  game.click("HelpButton");
  EXPECT_TRUE(game.topShown());
  EXPECT_FALSE(game.middleShown());
  // The button does more than the Back key, which closes help over the pause panel and leaves the
  // top banner up. Here the banners change places again.
  game.click("HelpCloseButton");
  EXPECT_TRUE(game.middleShown());
  EXPECT_FALSE(game.topShown());
  EXPECT_TRUE(game.shown("PausePanel"));
}

// The same release with nothing open brings up the pause panel on Android; on the desktop neither
// the panel nor the time scale changes.
TEST(InGameMenu, BackKeyDoesNothingOffAndroid) {
  MenuGame game;
  game.startGame(engine::Platform::Desktop);
  game.releaseBack();
  EXPECT_FALSE(game.shown("PausePanel"));
  EXPECT_EQ(game.timeScale(), 1.0f);
}

TEST(InGameMenu, ResumeAfterAnApplicationPauseComesBackFrozenBehindThePausePanel) {
  MenuGame game;
  game.startGame();
  // Pausing freezes time and mutes the sound but opens no panel; the panel comes with the resume.
  game.app.notifyPause(true);
  EXPECT_TRUE(game.gameMenu().isPaused);
  EXPECT_EQ(game.timeScale(), 0.0f);
  EXPECT_EQ(engine::listenerVolume(), 0.0f);
  EXPECT_FALSE(game.shown("PausePanel"));
  game.frames(3);
  // No frame runs between this call and the checks, so the resume must do its work at once. Sound
  // returns to 1 while time stays at 0 until ContinueButton is clicked.
  game.app.notifyPause(false);
  EXPECT_FALSE(game.gameMenu().isPaused);
  EXPECT_TRUE(game.shown("PausePanel"));
  EXPECT_EQ(game.timeScale(), 0.0f);
  EXPECT_EQ(engine::listenerVolume(), 1.0f);
  EXPECT_TRUE(game.middleShown());
  EXPECT_FALSE(game.topShown());

  game.click("ContinueButton");
  EXPECT_EQ(game.timeScale(), 1.0f);
  EXPECT_TRUE(game.topShown());
  EXPECT_FALSE(game.middleShown());
}

TEST(InGameMenu, ResumeWithoutAPauseChangesNothing) {
  MenuGame game;
  game.startGame();
  game.app.notifyPause(false);
  game.frames();
  EXPECT_FALSE(game.shown("PausePanel"));
  EXPECT_EQ(game.timeScale(), 1.0f);
  // The middle banner was not even requested: a resume acts only when a pause came before it.
  EXPECT_EQ(game.middleLoads(), 0);
}

TEST(InGameMenu, MainMenuFromThePausePanelLeavesTheTimeScaleAtZero) {
  MenuGame game;
  game.startGame();
  game.click("PauseButton");
  game.click("MenuButton");
  game.click("MainMenuYesButton");
  game.frames(5);
  EXPECT_EQ(game.runtime.activeSceneName(), "MainScene");
  // The time scale belongs to the runtime, not to the scene, so the 0 set by the pause panel
  // outlives the change to MainScene.
  EXPECT_EQ(game.timeScale(), 0.0f);
  // The menu's start takes down the middle banner that the pause panel left up.
  EXPECT_FALSE(game.middleShown());
}

TEST(InGameMenu, BothRestartsLoadAFreshGameThatRunsAgain) {
  // Member function pointers let one loop run both ways of restarting through the same checks.
  const std::pair<const char*, void (GameManager::*)()> restarts[] = {{"GameReStart", &GameManager::GameReStart},
                                                                      {"ReStartButton", &GameManager::ReStartButton}};
  for (const auto& [name, restart] : restarts) {
    SCOPED_TRACE(name);
    MenuGame game;
    game.startGame();
    // The scene name is the same before and after a restart, so this reference to the old
    // manager's object is what tells a reload apart: it must stop existing.
    const engine::ObjectRef before = game.gameMenu().object();
    game.click("PauseButton");
    (game.gameMenu().*restart)();
    // One frame applies the load and the next starts the new scene, as in MenuGame::load().
    game.frames(2);
    EXPECT_EQ(game.runtime.activeSceneName(), "GameScene");
    EXPECT_FALSE(before.exists());
    EXPECT_EQ(game.timeScale(), 1.0f);
    EXPECT_FALSE(game.shown("PausePanel"));
  }
}

}  // namespace
