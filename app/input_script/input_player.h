#pragma once

#include <cstddef>
#include <cstdint>

#include "app/input_script/input_script.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// Plays a script into the runtime's input, frame by frame, from where a window backend would
// write it. Clicks by name press the button on the first active object of that name; a click
// that finds no such button is logged and the run goes on.
class InputScriptPlayer : public engine::System {
 public:
  InputScriptPlayer(engine::Runtime& runtime, input_script::Script script);
  void beginFrame(engine::InputState& input) override;

  bool finished() const { return next_ >= script_.steps.size(); }

 private:
  void perform(const input_script::Step& step, engine::InputState& input);

  engine::Runtime& runtime_;
  input_script::Script script_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
};
