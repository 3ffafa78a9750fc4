#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

// A sound source on an object. Settings take effect at once, on a playing sound too.
// Volume is 0 to 1; values outside are clamped.
// Pitch follows the editor's range of -3 to 3 (values outside are clamped to it); the backend
// plays only positive pitches, so a source whose pitch is 0 or below stays silent (a stopped tape)
// instead of failing: play() loads the tape but it does not move, a playing sound holds where it
// is, and isPlaying() is false. Raising the pitch above 0 again lets the held sound go on.
// A source on an inactive object, or a disabled one, does not start.
// Without an open output every call only records the setting.
// Starts a player hears count in the runtime's PlayTally, open output or not: play() under the
// source's name (a source without one, such as a music player, is not counted) and a one-shot
// under its clip's name.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const ClipPtr& clip() const { return clip_; }
  void setClip(ClipPtr clip);
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  // The name the source's owner, such as a sound registry, plays it by.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Starts the clip from its beginning; a source that is playing starts over.
  void play();
  void stop();
  // Plays a clip over whatever the source is playing, at the source's settings (never looped).
  // Up to four one-shots sound at once; a fifth cuts off the oldest.
  void playOneShot(const ClipPtr& oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;

 private:
  // A voice of playOneShot, holding its clip while its buffer is attached.
  struct OneShot {
    std::uint32_t source = 0;
    ClipPtr clip;
    float volumeScale = 1.0f;
  };

  bool ensureSource();
  void apply();
  void startVoice(std::uint32_t source);
  void releaseSources();
  bool heard() const;

  ClipPtr clip_;
  std::string name_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  std::uint32_t source_ = 0;
  std::uint64_t outputSerial_ = 0;
  std::vector<OneShot> oneShots_;
};

// The listener's master volume, 0 to 1, over every source.
void setListenerVolume(float volume);
float listenerVolume();

}  // namespace engine
