/*
 * Opens the sound output and keeps track of the one in use. Opening falls back to a silent output,
 * so the caller never gets null, but the result takes effect only once passed to setAudioOutput.
 */
#include "platform/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/openal_output.h"

namespace engine {
namespace {

// What a game without sound plays through: nothing, quietly.
class ClosedOutput final : public AudioOutput {
 public:
  bool available() const override { return false; }
  std::vector<float> render(int /*frames*/) override { return {}; }
  int sampleRate() const override { return 0; }
  void pause(bool /*paused*/) override {}
};

// Not owned: whoever destroys the output must first set another one or null, as later calls look
// into the object.
AudioOutput* g_output = nullptr;
// Whether we made some context current; without sound OpenAL is never called at all.
bool g_contextCurrent = false;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(Mode mode) {
  std::unique_ptr<OpenAlOutput> output;
  if (mode == Mode::Device) output = OpenAlOutput::openDevice();
  if (mode == Mode::Loopback) output = OpenAlOutput::openLoopback();
  if (output) return output;
  return std::make_unique<ClosedOutput>();
}

AudioOutput* audioOutput() { return g_output; }

void setAudioOutput(AudioOutput* output) {
  g_output = output;
  auto* openAl = dynamic_cast<OpenAlOutput*>(output);
  if (!openAl || !openAl->available()) {
    if (g_contextCurrent) alcMakeContextCurrent(nullptr);
    g_contextCurrent = false;
    return;
  }
  openAl->makeCurrent();
  g_contextCurrent = true;
  // The gain belongs to the context's listener, so each newly current context needs it again.
  alListenerf(AL_GAIN, listenerVolume());
}

// 0 means no usable OpenAL output, and clips then make no buffer.
std::uint64_t liveOutputSerial() {
  auto* openAl = dynamic_cast<OpenAlOutput*>(g_output);
  return openAl && openAl->available() ? openAl->serial() : 0;
}

}  // namespace engine
