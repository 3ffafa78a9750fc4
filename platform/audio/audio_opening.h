#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_output.h"
#include "platform/core/background_task.h"

namespace engine {

// Opens the sound output beside the caller's own start-up work. A device's opening (OpenAL's
// device, its mixer thread and context) takes milliseconds that the window's making need not
// wait for. A page opens it at once: its Web Audio belongs to the page's own thread.
class AudioOpening {
 public:
  explicit AudioOpening(AudioOutput::Mode mode);
  // The output, once it has opened; later calls give null.
  std::unique_ptr<AudioOutput> take();

 private:
  std::unique_ptr<AudioOutput> output_;
  std::optional<BackgroundTask> task_;
};

}  // namespace engine
