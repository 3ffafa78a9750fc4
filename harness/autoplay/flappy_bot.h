#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "harness/autoplay/flight_plan.h"
#include "platform/core/handle.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// Plays the flight the way a person does, only through the input state that a window backend
// would fill: a tap (the pointer pressed, and lifted in the next frame) starts the run after a
// moment, taps carry the bird through the gaps, and after a crash a tap on the death panel's
// restart button starts the next run. It acts only while a flight is loaded.
class FlappyBot final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kBots; }
  std::string_view name() const override { return "FlappyBot"; }
  explicit FlappyBot(engine::Runtime& runtime) : runtime_(runtime) {}

  // Makes the bot, owned by the runtime's services, and lets it play from the next frame.
  static FlappyBot& install(engine::Runtime& runtime);

  void beginFrame(engine::InputState& input) override;

 private:
  void tap(engine::InputState& input, glm::vec2 at);
  // Taps the restart button after a moment.
  void restart(engine::InputState& input);

  engine::Runtime& runtime_;
  // The bird last seen, to notice a new scene life.
  engine::ObjectHandle bird_;
  bool holding_ = false;
  glm::vec2 heldAt_{0.0f};
  int waited_ = 0;
  // Read afresh every frame of a flight, into storage whose capacity is kept from frame to frame.
  autoplay::FlightView view_;
};
