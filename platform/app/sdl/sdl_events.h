#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/system.h"
#include "platform/input/input_state.h"

union SDL_Event;

namespace engine {
class UiInput;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

// Turns the window's events into the frame's input, first thing in the frame:
// - mouse (left button) and touch both drive the pointer; the first finger down is the pointer;
//   every finger is a touch with its phase;
// - "Fire1" is the left button or a finger down, Key::Space is Space (the input state makes
//   "Jump" of it), Key::Escape is Escape or the phone's back key, Key::Return is Return;
// - the pointer's motion goes to the input state, which makes "Mouse X" of it;
// - typed text and Backspace go to the focused text field;
// - losing the focus or being minimised pauses the application, coming back resumes it;
// - closing the window quits.
class SdlEvents : public System {
 public:
  FramePlace place() const override { return frame::kWindowEvents; }
  std::string_view name() const override { return "SdlEvents"; }
  SdlEvents(SdlWindow& window, UiInput* ui) : window_(window), ui_(ui) {}

  void beginFrame(InputState& input) override;

  // Handles one event; beginFrame does this for every pending event (tests feed their own).
  void handle(const SDL_Event& event, InputState& input);
  // Hands the frame's touches over once the events are handled.
  void finishFrame(InputState& input);
  bool paused() const { return paused_; }
  bool minimized() const { return minimized_; }
  // Whether the window's pixels may have been lost since the last call (uncovered, resized,
  // shown again), so that the next frame must be drawn whatever it shows.
  bool takeRedrawAsked() { return std::exchange(redrawAsked_, false); }

 private:
  struct Finger {
    std::int64_t sdlId;
    Touch touch;
  };
  glm::vec2 toCanvas(glm::vec2 windowPoint) const;
  void pointerDown(InputState& input, glm::vec2 at);
  void pointerMove(InputState& input, glm::vec2 at);
  void pointerUp(InputState& input, glm::vec2 at);
  void setPaused(InputState& input, bool paused);
  int freeFingerId() const;

  SdlWindow& window_;
  UiInput* ui_;
  std::vector<Finger> fingers_;
  std::int64_t primaryFinger_ = -1;
  bool mouseHeld_ = false;
  bool pointerHeld_ = false;
  glm::vec2 lastPointer_{0.0f};
  bool focused_ = true;
  bool minimized_ = false;
  bool redrawAsked_ = false;
  bool paused_ = false;
  bool textInput_ = false;
};

}  // namespace engine::sdl
