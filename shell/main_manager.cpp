/*
 * Runs the main menu from button handlers and a back key polled in update. start puts the banners,
 * score labels and sound controls in order before the handlers matter. Which panel is open is kept
 * nowhere but in the panels' own active flags, so the handlers and the back key work on the same
 * state and cannot disagree. Leaving the menu goes through a scene load, a web page or quitting.
 */
#include "shell/main_manager.h"

#include <string>

#include "game/outside_links.h"
#include "game/pref_keys.h"
#include "game/scene_names.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/back_key.h"
#include "shell/banner_pair.h"
#include "shell/help_pager.h"
#include "shell/panels.h"
#include "shell/screen_setup.h"
#include "shell/sound_switch.h"

using panels::isShown;
using panels::setShown;

namespace {

// Built afresh for each call from references to this menu's fields, so sound_switch updates
// SoundCheck in place.
sound_switch::Switch soundSwitchOf(MainManager& menu) {
  return {menu.SoundCheck, menu.SoundOnObj, menu.SoundOffObj, menu.basicSound};
}

}  // namespace

void MainManager::awake() { ScreenOptimization(); }

void MainManager::start() {
  // The banners outlive scene loads: the game's pause panel may have left the middle one up and
  // the top one down.
  banner_pair::hideMiddleShowTop();
  auto& store = engine::prefs();
  // A store without scores yet, as on a first run, gives 0 for both labels.
  const std::int32_t best = store.getInt(pref_keys::kBestScore.name, 0);
  const std::int32_t last = store.getInt(pref_keys::kScore.name, 0);
  // A label the scene has not set is skipped and the rest of the set-up still runs.
  if (auto* label = bestScoreText.get()) label->setText(std::to_string(best));
  if (auto* label = ScoreText.get()) label->setText(std::to_string(last));
  // Only the controls are matched to the stored value here; the music is not started or muted.
  sound_switch::applyStored(soundSwitchOf(*this));
  store.save();
}

// One release closes one panel, in a fixed order. The language confirmation is tested before the
// language panel, so with both shown the first release closes the confirmation and the second the
// panel. With nothing open the exit confirmation comes up, and another release takes it down again
// instead of quitting.
void MainManager::update() {
  if (!backKeyReleased()) return;
  if (isShown(languageConfirmObj)) {
    setShown(languageConfirmObj, false);
  } else if (isShown(languageObj)) {
    setShown(languageObj, false);
  } else if (isShown(helpObj)) {
    setShown(helpObj, false);
  } else if (isShown(GoogleObj)) {
    setShown(GoogleObj, false);
  } else if (isShown(gamesObj)) {
    setShown(gamesObj, false);
  } else if (!isShown(EscapeExitPannel)) {
    ExitButton();
  } else {
    EscapebuttonNo();
  }
}

void MainManager::ScreenOptimization() { screen_setup::apply(); }

void MainManager::GameStart() { engine::runtime().loadScene(scene_names::kGameScene); }

// Pressed while the sound is on, so it turns the sound off; SoundOffButton turns it on.
void MainManager::SoundOnButton() { sound_switch::turnOff(soundSwitchOf(*this)); }

void MainManager::SoundOffButton() { sound_switch::turnOn(soundSwitchOf(*this)); }

void MainManager::MainHelpButton() { setShown(helpObj, true); }

void MainManager::MainHelpButtonExit() { setShown(helpObj, false); }

void MainManager::RightHelpBtn() { help_pager::next(HelpImg1, HelpImg2, HelpImg3); }

void MainManager::LeftHelpBtn() { help_pager::previous(HelpImg1, HelpImg2, HelpImg3); }

// Panel and banners change together here and in EscapebuttonNo. The back key calls these two as
// well, so it leaves the same banner up as the buttons do.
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

void MainManager::FacebookWebSite() { engine::app().openUrl(outside_links::kSocialPage); }

void MainManager::Privacybutton() {
  engine::log::info("개인정보취급방침");
  engine::app().openUrl(outside_links::kPrivacyPolicy);
}

void MainManager::Servicebutton() {
  engine::log::info("약관");
  engine::app().openUrl(outside_links::kTermsOfService);
}

void MainManager::MoreGames() { engine::app().openUrl(outside_links::kDeveloperPage); }

void MainManager::GamesPannelOpen() { setShown(gamesObj, true); }

void MainManager::GamesPannelExit() { setShown(gamesObj, false); }

void MainManager::FlappyGameStart() { engine::runtime().loadScene(scene_names::kFlappyScene); }

void MainManager::ThrowGameStart() { engine::runtime().loadScene(scene_names::kThrowScene); }
