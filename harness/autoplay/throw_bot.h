#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <string_view>

#include "harness/autoplay/throw_aim.h"
#include "platform/core/handle.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// Plays the ball-throw game the way a person does, through the input state alone: it waits for
// the ball to lie still, puts a finger down below it and swipes up and across over a few frames,
// the distances worked out to drop the ball through the hoop, and after a game over taps the
// retry button. It does nothing outside the ball-throw scene.
class ThrowBot final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kBots; }
  std::string_view name() const override { return "ThrowBot"; }
  explicit ThrowBot(engine::Runtime& runtime) : runtime_(runtime) {}

  // Makes the bot, owned by the runtime's services, and lets it play from the next frame.
  static ThrowBot& install(engine::Runtime& runtime);

  void beginFrame(engine::InputState& input) override;

  // Where a swipe starts on the canvas: on the resting ball, clear of every button.
  static constexpr glm::vec2 kFinger{540.0f, 300.0f};
  // Frames from the finger going down to its release.
  static constexpr int kSwipeFrames = 8;

 private:
  // The throw to make now, or nothing while the ball is still moving.
  std::optional<autoplay::Swipe> plan();
  void swipe(engine::InputState& input);
  void retry(engine::InputState& input);
  void lift(engine::InputState& input);

  engine::Runtime& runtime_;
  engine::ObjectHandle game_;
  int stillFrames_ = 0;
  std::optional<autoplay::Swipe> swiping_;
  int swipeFrame_ = 0;
  bool holding_ = false;
  int waited_ = 0;
  glm::vec2 tapAt_{0.0f};
};
