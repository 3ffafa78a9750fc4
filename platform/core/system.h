#pragma once

namespace engine {

class Runtime;
class InputState;

// A backend that the frame drives: physics worlds, the renderer, the window. Each call has its
// fixed place in Runtime::runFrame.
class System {
 public:
  virtual ~System() = default;
  // Turns the backend's pending events into this frame's input.
  virtual void beginFrame(InputState& /*input*/) {}
  // Steps the world by `dt` seconds and collects its notices; game code is not called here.
  virtual void physicsStep(float /*dt*/) {}
  // Hands the notices collected by the last step to the components.
  virtual void deliverNotices() {}
  virtual void render() {}
};

}  // namespace engine
