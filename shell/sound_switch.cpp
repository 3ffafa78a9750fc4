/*
 * Keeps the stored value, the menu's mirror, the controls and the music in step. The buttons write
 * the store first and then the controls and music; applyStored goes the other way, from the store
 * to the mirror and controls.
 */
#include "shell/sound_switch.h"

#include "game/pref_keys.h"
#include "platform/prefs/preference_store.h"
#include "shell/panels.h"

namespace sound_switch {
namespace {

void showControls(const Switch& s, bool soundOn) {
  panels::setShown(s.onControl, soundOn);
  panels::setShown(s.offControl, !soundOn);
}

void store(const Switch& s, std::int32_t value) {
  // Writable through a const Switch because the member is a reference.
  s.mirror = value;
  auto& prefs = engine::prefs();
  prefs.setInt(pref_keys::kSoundCheck.name, value);
  prefs.save();
}

}  // namespace

void applyStored(const Switch& s) {
  s.mirror = engine::prefs().getInt(pref_keys::kSoundCheck.name, s.mirror);
  if (s.mirror == 0 || s.mirror == 1) showControls(s, s.mirror == 0);
}

void turnOff(const Switch& s) {
  store(s, 1);
  showControls(s, false);
  if (auto* music = s.music.get()) music->setMute(true);
}

void turnOn(const Switch& s) {
  store(s, 0);
  showControls(s, true);
  if (auto* music = s.music.get()) {
    music->setMute(false);
    // Music that was never started while the switch was off would stay silent if only unmuted.
    music->play();
  }
}

}  // namespace sound_switch
