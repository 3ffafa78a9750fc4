/*
 * Follows the stored SoundCheck value through both menus: 0 means sound on and 1 means sound off.
 * A menu's click writes the value to the store, mirrors it in the menu and switches the buttons
 * and the music; the next scene's start reads it back. The effects' registry outlives the scenes,
 * so several tests cross scenes and check that the kept one is switched. The play tally tells
 * whether a bounce is really started.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "helix/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/play_tally.h"
#include "platform/core/runtime.h"
#include "shell/game_manager.h"
#include "shell/main_manager.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// What a player and the store see of one menu's sound switch.
struct SwitchView {
  const char* menu;
  std::function<void(MenuGame&)> open;
  std::function<std::int32_t(MenuGame&)> mirror;
  std::function<engine::AudioSource&(MenuGame&)> music;
};

TEST(SoundSwitch, BothMenusSwitchAlikeEachWay) {
  const SwitchView menus[] = {
      {"main menu", [](MenuGame& game) { game.start("MainScene"); },
       [](MenuGame& game) { return game.mainMenu().SoundCheck; },
       [](MenuGame& game) -> engine::AudioSource& { return *game.mainMenu().basicSound; }},
      {"in-game menu",
       [](MenuGame& game) {
         game.startGame();
         game.click("PauseButton");
       },
       [](MenuGame& game) { return game.gameMenu().SoundCheck; },
       [](MenuGame& game) -> engine::AudioSource& { return *game.gameMenu().basicSound; }},
  };
  for (const SwitchView& view : menus) {
    SCOPED_TRACE(view.menu);
    MenuGame game;
    view.open(game);
    // Each button is named for the state it shows. Clicking SoundOnButton turns the sound off: it
    // stores 1, hides itself, shows SoundOffButton and mutes the music. SoundOffButton then does
    // the reverse, so the order of the pairs matters, as each click needs its button to be shown.
    for (const auto& [button, stored] : {std::pair{"SoundOnButton", 1}, std::pair{"SoundOffButton", 0}}) {
      SCOPED_TRACE(button);
      game.click(button);
      EXPECT_EQ(game.store.getInt("SoundCheck", -1), stored);
      // The click must save at once, not leave the value pending until a later save.
      EXPECT_FALSE(game.store.hasUnsavedChanges());
      EXPECT_EQ(view.mirror(game), stored);
      EXPECT_EQ(game.shown("SoundOnButton"), stored == 0);
      EXPECT_EQ(game.shown("SoundOffButton"), stored == 1);
      EXPECT_EQ(view.music(game).mute(), stored == 1);
    }
  }
}

TEST(SoundSwitch, OffInTheMainMenuStartsTheGameWithSoundOff) {
  MenuGame game;
  game.start("MainScene");
  game.click("SoundOnButton");
  EXPECT_EQ(game.store.getInt("SoundCheck", -1), 1);
  EXPECT_FALSE(game.store.hasUnsavedChanges());
  EXPECT_TRUE(game.mainMenu().basicSound->mute());
  EXPECT_TRUE(game.shown("SoundOffButton"));

  testing_support::LogCapture log;
  game.click("PlayButton");
  game.frames();
  GameManager& menu = game.gameMenu();
  EXPECT_EQ(menu.SoundCheck, 1);
  EXPECT_FALSE(menu.SoundOnObj->activeSelf());
  EXPECT_TRUE(menu.SoundOffObj->activeSelf());
  EXPECT_FALSE(menu.SoundManager->activeSelf());
  // The start sequence switches the controls only; the music source is left as the scene made it.
  EXPECT_FALSE(menu.basicSound->mute());
  EXPECT_TRUE(log.contains("Sound : 1"));
  // findFirst passes over the switched-off registry object, so null here means inactive; the
  // instance checked below still exists.
  EXPECT_EQ(engine::runtime().findFirst<AudioManager>(), nullptr) << "the effects are silent as well";

  // A restart switches the registry kept from the first game scene, not the new scene's copy.
  game.load("GameScene");
  GameManager& again = game.gameMenu();
  ASSERT_TRUE(AudioManager::instance.exists());
  EXPECT_EQ(again.SoundManager.get(), &AudioManager::instance->object());
  EXPECT_FALSE(again.SoundManager->activeSelf());
  again.SoundOffButton();
  EXPECT_NE(engine::runtime().findFirst<AudioManager>(), nullptr);
}

TEST(SoundSwitch, OnInTheGameStartsTheMainMenuWithSoundOn) {
  MenuGame game;
  // 1 is sound off, so the game starts silent and the click below has something to turn on.
  game.store.setInt("SoundCheck", 1);
  game.startGame();
  game.click("PauseButton");
  game.click("SoundOffButton");
  EXPECT_EQ(game.store.getInt("SoundCheck", -1), 0);
  EXPECT_FALSE(game.store.hasUnsavedChanges());
  EXPECT_TRUE(game.gameMenu().SoundManager->activeSelf());
  EXPECT_FALSE(game.gameMenu().basicSound->mute());

  game.click("MenuButton");
  game.click("MainMenuYesButton");
  game.frames();
  EXPECT_EQ(game.mainMenu().SoundCheck, 0);
  EXPECT_TRUE(game.shown("SoundOnButton"));
  EXPECT_FALSE(game.shown("SoundOffButton"));
}

TEST(SoundSwitch, AStoredValueOtherThanZeroOrOneLeavesTheControlsAsBuilt) {
  MenuGame game;
  // 7 is neither state, so the controls must stay as the scene made them, which is sound on, while
  // the number itself is kept in SoundCheck.
  game.store.setInt("SoundCheck", 7);
  game.startGame();
  EXPECT_TRUE(game.gameMenu().SoundOnObj->activeSelf());
  EXPECT_FALSE(game.gameMenu().SoundOffObj->activeSelf());
  EXPECT_TRUE(game.gameMenu().SoundManager->activeSelf());
  game.load("MainScene");
  EXPECT_EQ(game.mainMenu().SoundCheck, 7);
  EXPECT_TRUE(game.shown("SoundOnButton"));
}

// How often the registry has started "bounce" in the game's run: each start is one the player hears.
int bouncesHeard(MenuGame& game) {
  const auto& plays = engine::PlayTally::of(game.runtime).plays();
  const auto found = plays.find("bounce");
  // A clip never started has no entry in the tally, which counts as zero.
  return found == plays.end() ? 0 : found->second;
}

// One way through the menus from a running game: walk must end back in GameScene with play going
// on, and heard says whether bounces must follow.
struct SwitchPath {
  const char* name;
  std::function<void(MenuGame&)> walk;
  bool heard;
};

TEST(SoundSwitch, TheBallIsHeardWheneverTheSoundIsOnWhateverTheSwitchDidBefore) {
  const SwitchPath paths[] = {
      {"off in the game, on again in the main menu",
       [](MenuGame& game) {
         game.click("PauseButton");
         game.click("SoundOnButton");
         game.click("MenuButton");
         game.click("MainMenuYesButton");
         game.frames();
         // In the main menu the sound is still off, so the visible button is SoundOffButton, and
         // it must wake the registry the game scene left inactive.
         game.click("SoundOffButton");
         game.click("PlayButton");
         game.frames();
       },
       true},
      {"off in the game, restart, on again",
       [](MenuGame& game) {
         game.click("PauseButton");
         game.click("SoundOnButton");
         game.click("RestartButton");
         game.click("RestartYesButton");
         game.frames();
         game.click("PauseButton");
         game.click("SoundOffButton");
         game.click("ContinueButton");
       },
       true},
      {"off in the game and left off",
       [](MenuGame& game) {
         game.click("PauseButton");
         game.click("SoundOnButton");
         game.click("ContinueButton");
       },
       false},
  };
  for (const SwitchPath& path : paths) {
    SCOPED_TRACE(path.name);
    MenuGame game;
    game.startGame();
    path.walk(game);
    // Without this a walk that stopped elsewhere would also be silent, and the case that expects
    // silence would pass for nothing.
    ASSERT_EQ(game.runtime.activeSceneName(), "GameScene");
    // Bounces during the walk are left out; only new ones after it count.
    const int before = bouncesHeard(game);
    // Long enough for the ball to land on the top ring and bounce at least once.
    game.frames(180);
    EXPECT_EQ(bouncesHeard(game) > before, path.heard);
  }
}

}  // namespace
