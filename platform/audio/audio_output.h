#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The process's sound output. Opened once at start-up; when no device opens (no sound
// hardware) it stays closed and every source and clip call quietly does nothing.
class AudioOutput {
 public:
  enum class Mode { Device, Loopback, None };

  // Device opens the default output; Loopback renders into memory (tests read the samples).
  static std::unique_ptr<AudioOutput> open(Mode mode);
  virtual ~AudioOutput() = default;

  virtual bool available() const = 0;
  // Loopback only: renders `frames` stereo frames of what is playing now.
  virtual std::vector<float> render(int frames) = 0;
  virtual int sampleRate() const = 0;
  virtual void pause(bool paused) = 0;
};

// The output in use, or null when none was opened.
AudioOutput* audioOutput();
void setAudioOutput(AudioOutput* output);

}  // namespace engine
