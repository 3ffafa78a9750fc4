#include "scenes/sound_registry.h"

#include "helix/audio_manager.h"
#include "platform/core/runtime.h"

engine::Object& addSoundRegistry(engine::Runtime& runtime) {
  engine::Object& object = runtime.createObject("AudioManager");
  auto& registry = object.addComponent<AudioManager>();
  registry.sounds = {
      {"bounce", engine::loadClip("sounds/bounce.wav"), 0.8f, 1.0f, false, {}},
      {"game over", engine::loadClip("sounds/game_over.wav"), 0.9f, 1.0f, false, {}},
      {"win level", engine::loadClip("sounds/win_level.wav"), 0.9f, 1.0f, false, {}},
      {"whoosh", engine::loadClip("sounds/whoosh.wav"), 0.6f, 1.0f, false, {}},
      {"throw", engine::loadClip("sounds/throw.wav"), 0.7f, 1.0f, false, {}},
      {"basket", engine::loadClip("sounds/basket.wav"), 0.9f, 1.0f, false, {}},
      {"time up", engine::loadClip("sounds/time_up.wav"), 0.9f, 1.0f, false, {}},
  };
  AudioManager* kept = AudioManager::instance.get();
  if (!kept) return object;
  // An earlier game scene's sound switch may have left the kept registry off. Every game scene
  // starts with it on, so the ball finds it on its first frame; the in-game menu's start, later
  // in the same frame, then applies the stored switch.
  kept->object().setActive(true);
  return kept->object();
}
