#pragma once

#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"

// The sound switch of both menus: the stored "SoundCheck" (0 sound on, 1 sound off), the menu's
// mirror of it, the pair of controls that shows it, and the background music, muted while the
// sound is off. What a menu switches besides is the menu's own.
namespace sound_switch {

// The fields of one menu that its switch acts on.
struct Switch {
  std::int32_t& mirror;
  const engine::ObjectRef& onControl;
  const engine::ObjectRef& offControl;
  const engine::Ref<engine::AudioSource>& music;
};

// Reads the stored value, with the mirror as default, into the mirror and shows the control
// that matches a 0 or a 1; any other value leaves the controls as the scene made them. Neither
// the music nor the store's file is touched.
void applyStored(const Switch& s);
// The sound-off button: stores 1 and saves, shows the sound-off control, mutes the music.
void turnOff(const Switch& s);
// The sound-on button: stores 0 and saves, shows the sound-on control, unmutes the music and
// starts it again.
void turnOn(const Switch& s);

}  // namespace sound_switch
