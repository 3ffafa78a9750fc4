#pragma once

#include <cstdint>

namespace engine::bridge {

// Starts the application anew when an alarm that launches it goes off. The simulated framework
// calls it; tests give it a fake one, or none, so that no process is started behind their back.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Arranges a start once the wall clock reads `triggerWallMs` (milliseconds since 1970), in
  // place of one arranged before and not yet made (the application has one launch intent, and
  // an alarm for an equal intent replaces the pending one); false when nothing could be
  // arranged.
  virtual bool schedule(std::int64_t triggerWallMs) = 0;
  // This process is about to end: its activity finished or it was killed.
  virtual void processEnding() = 0;
};

}  // namespace engine::bridge
