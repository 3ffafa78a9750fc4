// The in-game menu around the level: start sequence, pause panel, sound switch, help, restart
// and main-menu panels, the back key and the application's pause and resume.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/back_key.h"
#include "shell/banner_pair.h"
#include "shell/game_manager.h"
#include "shell/help_pager.h"
#include "shell/panels.h"
#include "shell/pref_keys.h"
#include "shell/scene_names.h"
#include "shell/screen_setup.h"

using panels::isShown;
using panels::setShown;

void GameManager::start() {
  // The banners outlive scene loads: a restart from the pause panel would otherwise keep the
  // middle one over the level's badges and score.
  banner_pair::hideMiddleShowTop();
  setShown(gameoverPannel, false);
  engine::time().setTimeScale(1.0f);
  ScreenOptimization();
  auto& store = engine::prefs();
  SoundCheck = store.getInt(pref_keys::kSoundCheck.name, SoundCheck);
  if (SoundCheck == 0) {
    engine::log::info("Sound : 0");
    setShown(SoundOnObj, true);
    setShown(SoundOffObj, false);
    setShown(SoundManager, true);
  } else if (SoundCheck == 1) {
    engine::log::info("Sound : 1");
    setShown(SoundOnObj, false);
    setShown(SoundOffObj, true);
    setShown(SoundManager, false);
  }
  store.save();
}

void GameManager::update() { StageBackBtn(); }

void GameManager::onApplicationPause(bool paused) {
  if (paused) {
    isPaused = true;
    engine::time().setTimeScale(0.0f);
    engine::setListenerVolume(0.0f);
    return;
  }
  if (!isPaused) return;
  engine::setListenerVolume(1.0f);
  isPaused = false;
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

void GameManager::SoundOnButton() {
  setShown(SoundOnObj, false);
  setShown(SoundOffObj, true);
  SoundCheck = 1;
  auto& store = engine::prefs();
  store.setInt(pref_keys::kSoundCheck.name, 1);
  store.save();
  if (auto* music = basicSound.get()) music->setMute(true);
  setShown(SoundManager, false);
}

void GameManager::SoundOffButton() {
  setShown(SoundOnObj, true);
  setShown(SoundOffObj, false);
  SoundCheck = 0;
  auto& store = engine::prefs();
  store.setInt(pref_keys::kSoundCheck.name, 0);
  store.save();
  if (auto* music = basicSound.get()) {
    music->setMute(false);
    music->play();
  }
  setShown(SoundManager, true);
}

void GameManager::HelpButton() {
  setShown(HelpObj, true);
  banner_pair::hideMiddleShowTop();
}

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

void GameManager::ReStartButton() {
  auto& runtime = engine::runtime();
  runtime.loadScene(runtime.activeSceneIndex());
}

void GameManager::MainScnen() { engine::runtime().loadScene(scene_names::kMainScene); }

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
