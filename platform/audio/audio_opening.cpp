/*
 * Opens the output in a task that fills output_, which take() reads only after waiting.
 */
#include "platform/audio/audio_opening.h"

namespace engine {

AudioOpening::AudioOpening(AudioOutput::Mode mode) : task_([this, mode] { output_ = AudioOutput::open(mode); }) {}

std::unique_ptr<AudioOutput> AudioOpening::take() {
  task_.wait();
  return std::move(output_);
}

}  // namespace engine
