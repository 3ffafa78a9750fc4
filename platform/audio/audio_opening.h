#pragma once

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/background_task.h"

namespace engine {

// Opens the sound output beside the caller's own start-up work. A device's opening (OpenAL's
// device, its mixer thread and context) takes milliseconds that the window's making need not
// wait for. A page, which has no threads, opens it at once on its own thread, where its Web
// Audio belongs.
class AudioOpening {
 public:
  explicit AudioOpening(AudioOutput::Mode mode);
  // The output, once it has opened; later calls give null.
  std::unique_ptr<AudioOutput> take();

 private:
  std::unique_ptr<AudioOutput> output_;
  BackgroundTask task_;
};

}  // namespace engine
