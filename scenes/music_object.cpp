/*
 * Makes an object with an audio source, gives it the music clip at half volume, and adds
 * SceneMusic once the source is set up.
 */
#include "scenes/music_object.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "shell/scene_music.h"

engine::Object& addSceneMusic(engine::Runtime& runtime, const char* name) {
  engine::Object& object = runtime.createObject(name);
  auto& source = object.addComponent<engine::AudioSource>();
  source.setClip(engine::loadClip("sounds/music_loop.wav"));
  source.setVolume(0.5f);
  object.addComponent<SceneMusic>();
  return object;
}
