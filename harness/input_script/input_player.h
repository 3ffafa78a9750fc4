#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "harness/input_script/input_script.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
class UiInput;
}  // namespace engine

// Plays a script into the runtime's input, frame by frame, from where a window backend would
// write it. Clicks by name press the button on the first active object of that name; a click
// that finds no such button is logged and the run goes on. Typed text goes to the UI's focused
// field (none without a UI).
class InputScriptPlayer : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kScriptedInput; }
  std::string_view name() const override { return "InputScriptPlayer"; }
  InputScriptPlayer(engine::Runtime& runtime, input_script::Script script, engine::UiInput* ui = nullptr);
  void beginFrame(engine::InputState& input) override;

  // The time of the frame about to run, asked for before it runs: the script's latest
  // frame-time up to that frame, else `otherwise`.
  float frameSeconds(float otherwise);
  // The frame before which the recorded run stopped, and the state_hash it stopped in.
  std::optional<std::int64_t> endFrame() const { return endFrame_; }
  const std::string& endHash() const { return endHash_; }
  bool finished() const { return next_ >= script_.steps.size(); }

 private:
  void perform(const input_script::Step& step, engine::InputState& input);

  engine::Runtime& runtime_;
  input_script::Script script_;
  engine::UiInput* ui_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
  std::size_t timed_ = 0;
  std::optional<float> frameSeconds_;
  std::optional<std::int64_t> endFrame_;
  std::string endHash_;
};
