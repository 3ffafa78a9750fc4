#pragma once

#include <AL/alc.h>
#include "platform/audio/openal_soft_ext.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace engine {

// An output backed by an OpenAL Soft device and its context. Each one has its own serial, so
// clips and sources can tell whether the OpenAL objects they hold belong to the output that is
// current now: a buffer or source id of a closed output is never touched again.
class OpenAlOutput final : public AudioOutput {
 public:
  // Null when the device or its context cannot be made (the reason is logged).
  static std::unique_ptr<OpenAlOutput> openDevice();
  static std::unique_ptr<OpenAlOutput> openLoopback();
  ~OpenAlOutput() override;

  bool available() const override { return context_ != nullptr; }
  std::vector<float> render(int frames) override;
  int sampleRate() const override { return sampleRate_; }
  void pause(bool paused) override;

  // The effect sends each source of the context has (each one costs memory in every voice).
  int effectSends() const;
  // Makes this output's context the process's current one.
  void makeCurrent() const;
  std::uint64_t serial() const { return serial_; }

 private:
  OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback);

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  bool paused_ = false;
  int sampleRate_ = 0;
  std::uint64_t serial_;
  LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
};

// The serial of the process's output when it is an OpenAL output that can play, else 0.
std::uint64_t liveOutputSerial();

}  // namespace engine
