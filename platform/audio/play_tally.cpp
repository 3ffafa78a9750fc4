/*
 * Finds the tally among the runtime's services, or makes one there, so later calls share it.
 */
#include "platform/audio/play_tally.h"

#include <memory>

#include "platform/core/runtime.h"

namespace engine {

PlayTally& PlayTally::of(Runtime& runtime) {
  if (auto* tally = runtime.services().find<PlayTally>()) return *tally;
  return runtime.services().own(std::make_unique<PlayTally>());
}

}  // namespace engine
