#pragma once

#include <cstdint>

#include "platform/bridge/launch_command.h"
#include "platform/bridge/launcher.h"

namespace engine::bridge {

// Starts `command` as a new process, as the phone's alarm service starts an application:
// schedule() leaves a small launcher process behind (in a session of its own, so that it
// outlives this one and its terminal) that waits for the trigger time and then
//  - when this process has ended, or is ending (processEnding() was called), waits for its end
//    and starts the command, with the same standard input, output and error;
//  - when this process still runs and is not ending, starts nothing: the running game is the
//    activity the alarm's intent reaches (the launch intent is single-top).
// One start is pending at a time, as the alarm service keeps one alarm per intent: a later
// schedule() tells the earlier launcher to stand down (kills it if it does not) and waits until
// it is gone. The launcher learns of the end through a socket whose other end only this process
// holds: the end of this process closes it.
class ProcessLauncher final : public Launcher {
 public:
  explicit ProcessLauncher(LaunchCommand command) : command_(std::move(command)) {}
  bool schedule(std::int64_t triggerWallMs) override;
  void processEnding() override;

 private:
  LaunchCommand command_;
};

}  // namespace engine::bridge
