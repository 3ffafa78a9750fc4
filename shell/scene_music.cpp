/*
 * Plays the audio source of its own object unless the stored sound switch reads 1.
 */
#include "shell/scene_music.h"

#include "game/pref_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/prefs/preference_store.h"

void SceneMusic::start() {
  auto* source = object().getComponent<engine::AudioSource>();
  if (!source) return;
  // Set before the switch is read, so music started later loops too.
  source->setLoop(true);
  if (engine::prefs().getInt(pref_keys::kSoundCheck.name, pref_keys::kSoundCheck.defaultValue) == 1) return;
  source->play();
}
