#include "shell/main_manager.h"

#include <string>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/back_key.h"
#include "shell/banner_pair.h"
#include "shell/help_pager.h"
#include "shell/panels.h"
#include "shell/pref_keys.h"
#include "shell/scene_names.h"
#include "shell/screen_setup.h"

using panels::isShown;
using panels::setShown;

void MainManager::awake() { ScreenOptimization(); }

void MainManager::start() {
  // The banners outlive scene loads: the game's pause panel may have left the middle one up and
  // the top one down.
  banner_pair::hideMiddleShowTop();
  auto& store = engine::prefs();
  const std::int32_t best = store.getInt(pref_keys::kBestScore.name, 0);
  const std::int32_t last = store.getInt(pref_keys::kScore.name, 0);
  if (auto* label = bestScoreText.get()) label->setText(std::to_string(best));
  if (auto* label = ScoreText.get()) label->setText(std::to_string(last));
  SoundCheck = store.getInt(pref_keys::kSoundCheck.name, SoundCheck);
  if (SoundCheck == 0) {
    setShown(SoundOnObj, true);
    setShown(SoundOffObj, false);
  } else if (SoundCheck == 1) {
    setShown(SoundOnObj, false);
    setShown(SoundOffObj, true);
  }
  store.save();
}

void MainManager::update() {
  if (!backKeyReleased()) return;
  if (isShown(helpObj)) {
    setShown(helpObj, false);
  } else if (isShown(GoogleObj)) {
    setShown(GoogleObj, false);
  } else if (!isShown(EscapeExitPannel)) {
    ExitButton();
  } else {
    EscapebuttonNo();
  }
}

void MainManager::ScreenOptimization() { screen_setup::apply(); }

void MainManager::GameStart() { engine::runtime().loadScene(scene_names::kGameScene); }

void MainManager::SoundOnButton() {
  SoundCheck = 1;
  auto& store = engine::prefs();
  store.setInt(pref_keys::kSoundCheck.name, 1);
  store.save();
  setShown(SoundOnObj, false);
  setShown(SoundOffObj, true);
  if (auto* music = basicSound.get()) music->setMute(true);
}

void MainManager::SoundOffButton() {
  SoundCheck = 0;
  auto& store = engine::prefs();
  store.setInt(pref_keys::kSoundCheck.name, 0);
  store.save();
  setShown(SoundOnObj, true);
  setShown(SoundOffObj, false);
  if (auto* music = basicSound.get()) {
    music->setMute(false);
    music->play();
  }
}

void MainManager::MainHelpButton() { setShown(helpObj, true); }

void MainManager::MainHelpButtonExit() { setShown(helpObj, false); }

void MainManager::RightHelpBtn() { help_pager::next(HelpImg1, HelpImg2, HelpImg3); }

void MainManager::LeftHelpBtn() { help_pager::previous(HelpImg1, HelpImg2, HelpImg3); }

void MainManager::ExitButton() {
  setShown(EscapeExitPannel, true);
  banner_pair::showMiddleHideTop();
}

void MainManager::EscapebuttonYes() { engine::app().quit(); }

void MainManager::EscapebuttonNo() {
  setShown(EscapeExitPannel, false);
  banner_pair::hideMiddleShowTop();
}

void MainManager::GooglePannelOpen() { setShown(GoogleObj, true); }

void MainManager::GooglePannelExit() { setShown(GoogleObj, false); }
