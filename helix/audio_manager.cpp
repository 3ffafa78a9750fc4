/*
 * Gives each sound entry an audio source on the registry's own object at start and plays entries
 * by name later. The static reference decides which registry stays.
 */
#include "helix/audio_manager.h"

#include "platform/core/runtime.h"

engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::start() {
  // Once the kept registry is gone, the next one to start takes its place.
  if (instance.exists()) {
    engine::runtime().remove(object());
  } else {
    instance = this;
    engine::runtime().keepAcrossLoads(object());
  }
  // A registry that removes itself still sets up its sources; they go with its object.
  for (Sound& sound : sounds) {
    auto& source = object().addComponent<engine::AudioSource>();
    source.setName(sound.name);
    source.setClip(sound.clip);
    source.setVolume(sound.volume);
    source.setPitch(sound.pitch);
    source.setLoop(sound.loop);
    sound.source = &source;
  }
}

void AudioManager::Play(std::string_view sound) {
  for (Sound& entry : sounds) {
    if (entry.name != sound) continue;
    // Before start() has run there is no source and nothing plays; the search still ends at the
    // first match.
    if (auto* source = entry.source.get()) source->play();
    return;
  }
}
