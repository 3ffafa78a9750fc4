/*
 * Remembers that an alarm was set, and at the process's end logs a line only then.
 */
#include "app/replay_launcher.h"

#include "platform/core/log.h"

bool ReplayLauncher::schedule(std::int64_t) {
  pending_ = true;
  return true;
}

void ReplayLauncher::processEnding() {
  if (!pending_) return;
  engine::log::info(
      "the replay ends at the restart, where the recorded run ended; a replay does not start the relaunched game");
}
