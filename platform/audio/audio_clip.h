#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: 16-bit PCM, interleaved when stereo.
struct ClipData {
  std::vector<std::int16_t> samples;
  int sampleRate = 44100;
  int channels = 1;
  double seconds() const;
};

// A sound the game can play, shared by every source that plays it. The backend buffer (if a
// device is open) is made once, when the clip is made; the output copies the samples into it,
// so the clip lets its own copy go then.
class AudioClip {
 public:
  AudioClip(std::string name, ClipData data);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return data_.channels; }
  int sampleRate() const { return data_.sampleRate; }
  double seconds() const { return seconds_; }
  // The decoded samples while no output holds them; empty once the clip has a backend buffer.
  const std::vector<std::int16_t>& samples() const { return data_.samples; }
  std::uint32_t backendBuffer() const { return buffer_; }
  // The serial of the output the buffer was made on; the buffer is usable only while that
  // output is the current one. 0 when there is no buffer.
  std::uint64_t backendOutput() const { return outputSerial_; }

 private:
  std::string name_;
  ClipData data_;
  double seconds_;
  std::uint32_t buffer_ = 0;
  std::uint64_t outputSerial_ = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Loads a WAV (16-bit PCM) from the game's assets folder, e.g. "sounds/bounce.wav". A missing or
// unreadable file is logged and yields null; playing a null clip does nothing.
ClipPtr loadClip(const std::string& assetPath);

}  // namespace engine
