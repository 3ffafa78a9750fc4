// The in-game menu around the level: start sequence, pause panel, sound switch, help, restart
// and main-menu panels, the back key and the application's pause and resume.
#include <string>

#include "game/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/back_key.h"
#include "shell/banner_pair.h"
#include "shell/game_manager.h"
#include "shell/help_pager.h"
#include "shell/panels.h"
#include "shell/screen_setup.h"
#include "shell/sound_switch.h"

using panels::isShown;
using panels::setShown;

namespace {

// The bundle holds references to the menu's own fields, so a switch through it writes straight
// into SoundCheck; it must not outlive the menu.
sound_switch::Switch soundSwitchOf(GameManager& menu) {
  return {menu.SoundCheck, menu.SoundOnObj, menu.SoundOffObj, menu.basicSound};
}

}  // namespace

void GameManager::start() {
  // The banners outlive scene loads: a restart from the pause panel would otherwise keep the
  // middle one over the level's badges and score.
  banner_pair::hideMiddleShowTop();
  setShown(gameoverPannel, false);
  // StopPannel sets the scale to 0 and the scene loads below are asked for without putting it
  // back, so a level restarted from the pause panel needs this to move again.
  engine::time().setTimeScale(1.0f);
  ScreenOptimization();
  sound_switch::applyStored(soundSwitchOf(*this));
  // applyStored has just refreshed SoundCheck, so SoundManager follows the stored choice: shown
  // for 0, hidden for 1, left as the scene made it for other values.
  if (SoundCheck == 0 || SoundCheck == 1) {
    engine::log::info("Sound : " + std::to_string(SoundCheck));
    setShown(SoundManager, SoundCheck == 0);
  }
  engine::prefs().save();
}

void GameManager::update() { StageBackBtn(); }

void GameManager::onApplicationPause(bool paused) {
  if (paused) {
    isPaused = true;
    engine::time().setTimeScale(0.0f);
    engine::setListenerVolume(0.0f);
    return;
  }
  // A resume with no pause before it is ignored; otherwise it would open the pause panel over a
  // running level.
  if (!isPaused) return;
  engine::setListenerVolume(1.0f);
  isPaused = false;
  // The sound is back but time stays at 0: the player returns to the pause panel and goes on by
  // closing it.
  StopPannel();
}

void GameManager::ScreenOptimization() { screen_setup::apply(); }

void GameManager::StopPannel() {
  setShown(StopObj, true);
  engine::time().setTimeScale(0.0f);
  banner_pair::showMiddleHideTop();
}

void GameManager::SopPannelExit() {
  setShown(StopObj, false);
  engine::time().setTimeScale(1.0f);
  banner_pair::hideMiddleShowTop();
}

// Pressed while the sound is on, so it turns the sound off; SoundOffButton is its opposite.
void GameManager::SoundOnButton() {
  sound_switch::turnOff(soundSwitchOf(*this));
  setShown(SoundManager, false);
}

void GameManager::SoundOffButton() {
  sound_switch::turnOn(soundSwitchOf(*this));
  setShown(SoundManager, true);
}

void GameManager::HelpButton() {
  setShown(HelpObj, true);
  banner_pair::hideMiddleShowTop();
}

// Brings the middle banner back, as the pause panel has it; time is not touched by opening or
// closing help.
void GameManager::HelpButtonExit() {
  setShown(HelpObj, false);
  banner_pair::showMiddleHideTop();
}

void GameManager::RightHelpBtn() { help_pager::next(HelpImg1, HelpImg2, HelpImg3); }

void GameManager::LeftHelpBtn() { help_pager::previous(HelpImg1, HelpImg2, HelpImg3); }

void GameManager::MainRestartBtn() { setShown(MainRestartObj, true); }

void GameManager::MainRestartBtnExit() { setShown(MainRestartObj, false); }

void GameManager::MainMenuBtn() { setShown(MainMenuObj, true); }

void GameManager::MainMenuBtnExit() { setShown(MainMenuObj, false); }

void GameManager::GameReStart() { engine::runtime().loadScene(scene_names::kGameScene); }

// Reloads whichever scene is active, where GameReStart names the game scene.
void GameManager::ReStartButton() {
  auto& runtime = engine::runtime();
  runtime.loadScene(runtime.activeSceneIndex());
}

void GameManager::MainScnen() { engine::runtime().loadScene(scene_names::kMainScene); }

// One release closes one panel, the prompts before help and help before the pause panel. With the
// restart prompt over the pause panel, the first release closes the prompt and the second resumes
// play; with nothing open it pauses.
void GameManager::StageBackBtn() {
  if (!backKeyReleased()) return;
  if (isShown(MainRestartObj)) {
    setShown(MainRestartObj, false);
  } else if (isShown(MainMenuObj)) {
    setShown(MainMenuObj, false);
  } else if (isShown(HelpObj)) {
    // Unlike the help panel's own close button, the back key leaves the top banner up.
    setShown(HelpObj, false);
    banner_pair::hideMiddleShowTop();
  } else if (!isShown(StopObj)) {
    StopPannel();
  } else {
    SopPannelExit();
  }
}
