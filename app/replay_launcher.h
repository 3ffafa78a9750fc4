#pragma once

#include <cstdint>

#include "platform/bridge/launcher.h"

// The alarm service of a replayed recording. The recorded run ended at its restart; the game
// the alarm would start is another run, with a store and options of its own, which a replay
// (in its sandbox of a data folder) does not own. So the alarm is set as it was in the
// recording, nothing is started, and the replay says on standard error that it ends there.
class ReplayLauncher final : public engine::bridge::Launcher {
 public:
  bool schedule(std::int64_t triggerWallMs) override;
  void processEnding() override;

 private:
  bool pending_ = false;
};
