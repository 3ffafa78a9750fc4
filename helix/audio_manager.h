#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

// One named entry of the sound registry; the scene fills all but `source`.
struct Sound {
  std::string name;
  engine::ClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  engine::Ref<engine::AudioSource> source;
};

// The helix game's sound registry. The first one to start serves the whole run of the
// application and is kept across scene loads; a later one removes itself. Each entry's source
// carries the entry's name, under which the platform counts its starts.
class AudioManager : public engine::Component {
 public:
  static engine::Ref<AudioManager> instance;

  std::vector<Sound> sounds;

  void start() override;
  // Plays the first entry whose name matches exactly; unknown names play nothing.
  void Play(std::string_view sound);
};
