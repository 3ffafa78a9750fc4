#include "platform/audio/audio_opening.h"

namespace engine {

AudioOpening::AudioOpening(AudioOutput::Mode mode) {
#if defined(__EMSCRIPTEN__)
  output_ = AudioOutput::open(mode);
#else
  task_.emplace([this, mode] { output_ = AudioOutput::open(mode); });
#endif
}

std::unique_ptr<AudioOutput> AudioOpening::take() {
  if (task_) task_->wait();
  return std::move(output_);
}

}  // namespace engine
