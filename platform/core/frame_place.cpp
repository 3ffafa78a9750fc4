/*
 * Gives each frame phase its lower-case name, and "?" for a value outside the enumeration.
 */
#include "platform/core/frame_place.h"

namespace engine {

std::string_view phaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: return "input";
    case FramePhase::Handlers: return "handlers";
    case FramePhase::Physics: return "physics";
    case FramePhase::Draw: return "draw";
  }
  return "?";
}

}  // namespace engine
