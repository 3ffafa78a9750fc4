#pragma once

#include <string_view>

#include "platform/core/frame_place.h"

namespace engine {

class Runtime;
class InputState;

// A backend or driver that the frame calls: the window, the UI's input, physics worlds, the
// game services, the renderer, the harness's script player and bots. The runtime keeps its
// systems sorted by place, so each hook runs over them in the frame order that frame_place.h
// declares, whatever order they were added in.
class System {
 public:
  virtual ~System() = default;
  // Where the system runs in the frame; one of the places of engine::frame.
  virtual FramePlace place() const = 0;
  // What the frame's order lists it as.
  virtual std::string_view name() const = 0;
  // At the start of the frame, in the Input and Handlers phases: writers turn events, a script
  // or a bot's play into this frame's input; handlers act on it and may call game code (button
  // handlers, the game services' completion handlers).
  virtual void beginFrame(InputState& /*input*/) {}
  // Steps the world by `dt` seconds and collects its notices; game code is not called here.
  virtual void physicsStep(float /*dt*/) {}
  // Hands the notices collected by the last step to the components.
  virtual void deliverNotices() {}
  virtual void render() {}
};

}  // namespace engine
