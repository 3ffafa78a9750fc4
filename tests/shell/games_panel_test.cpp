/*
 * Drives the main menu's games panel by clicking named buttons and checks what is shown, which
 * scene becomes active and what the captions read. Each game here starts in MainScene, whose
 * buttons the clicks need. After a click that leads to another scene a further frame runs, so the
 * active scene's name is read once the load has been applied.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/widgets.h"
#include "shell/main_manager.h"
#include "tests/shell/menu_fixture.h"

namespace {

// A missing object, or one without a label, reads as empty text, so a wrong name fails the
// comparison and never dereferences null.
std::string labelOf(MenuGame& game, const char* name) {
  const engine::Object* o = game.object(name);
  const auto* label = o ? o->getComponent<engine::Label>() : nullptr;
  return label ? label->text() : "";
}

TEST(GamesPanel, OpensFromTheMenuAndClosesWithBack) {
  MenuGame game;
  game.start("MainScene");
  EXPECT_FALSE(game.shown("GamesPanel"));
  game.click("MoreGamesPanelButton");
  EXPECT_TRUE(game.shown("GamesPanel"));
  EXPECT_TRUE(game.shown("FlappyButton"));
  EXPECT_TRUE(game.shown("ThrowButton"));
  game.click("GamesBackButton");
  EXPECT_FALSE(game.shown("GamesPanel"));
  EXPECT_EQ(game.runtime.activeSceneName(), "MainScene");
}

TEST(GamesPanel, EachButtonLoadsItsGame) {
  {
    MenuGame game;
    game.start("MainScene");
    game.click("MoreGamesPanelButton");
    game.click("FlappyButton");
    game.frames();
    EXPECT_EQ(game.runtime.activeSceneName(), "Flappy");
  }
  MenuGame game;
  // The ball-throw mode's scene by its name, whoever builds it.
  if (!game.runtime.scenes().indexOf("Game")) game.runtime.scenes().add("Game", [](engine::Runtime&) {});
  game.start("MainScene");
  game.click("MoreGamesPanelButton");
  game.click("ThrowButton");
  game.frames();
  EXPECT_EQ(game.runtime.activeSceneName(), "Game");
}

TEST(GamesPanel, OnAPhoneTheBackKeyClosesItBeforeAskingToLeave) {
  MenuGame game;
  game.start("MainScene", engine::Platform::Android);
  game.click("MoreGamesPanelButton");
  // The open panel takes the first release; the exit question comes only with the second.
  game.releaseBack();
  EXPECT_FALSE(game.shown("GamesPanel"));
  EXPECT_FALSE(game.shown("ExitPanel"));
  game.releaseBack();
  EXPECT_TRUE(game.shown("ExitPanel"));
}

TEST(GamesPanel, CaptionsComeFromTheTextTable) {
  MenuGame game;
  game.store.setInt("LanguageStats", 2);  // Japanese
  game.start("MainScene");
  EXPECT_EQ(labelOf(game, "MoreGamesPanelButton text"), "ゲーム");
  // U+200B is a zero-width space: unseen, yet part of the string compared.
  EXPECT_EQ(labelOf(game, "GamesTitle"), "ゲームを\u200B選んでください");
  EXPECT_EQ(labelOf(game, "FlappyButton text"), "空とぶ\u200B小鳥");
  EXPECT_EQ(labelOf(game, "ThrowButton text"), "バスケ\u200Bシュート");
  EXPECT_EQ(labelOf(game, "GamesBackButton text"), "戻る");
}

}  // namespace
