#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/system.h"
#include "platform/input/input_state.h"

union SDL_Event;

namespace engine {
class Runtime;
class UiInput;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

// Turns the window's events into the frame's input, first thing in the frame:
// - mouse (left button) and touch both drive the pointer; the first finger down is the pointer;
//   every finger is a touch with its phase;
// - "Fire1" is the left button or a finger down, "Jump" and Key::Space are Space, Key::Escape is
//   Escape or the phone's back key, Key::Return is Return;
// - while the pointer is held, horizontal motion feeds "Mouse X" (see kMouseXPerCanvasPixel);
// - typed text and Backspace go to the focused text field;
// - losing the focus or being minimised pauses the application, coming back resumes it;
// - closing the window quits.
class SdlEvents : public System {
 public:
  // "Mouse X" per canvas pixel moved, per second of frame time: the tower turns at
  // rotationSpeed (150 degrees per unit per second) times Mouse X times the frame time, so a drag
  // across the canvas's 1080 pixels turns it one whole turn whatever the frame rate
  // (1080 * 150 / 450 = 360). At 60 frames a second that is 0.133 per pixel per frame.
  static constexpr float kMouseXPerCanvasPixel = 1.0f / 450.0f;

  SdlEvents(Runtime& runtime, SdlWindow& window, UiInput* ui) : runtime_(runtime), window_(window), ui_(ui) {}

  void beginFrame(InputState& input) override;

  // Handles one event; beginFrame does this for every pending event (tests feed their own).
  void handle(const SDL_Event& event, InputState& input);
  // What the frame's pending motion adds up to, applied after the events.
  void finishFrame(InputState& input, float frameSeconds);
  bool paused() const { return paused_; }
  bool minimized() const { return minimized_; }

 private:
  struct Finger {
    std::int64_t sdlId;
    Touch touch;
  };
  glm::vec2 toCanvas(glm::vec2 windowPoint) const;
  void pointerDown(InputState& input, glm::vec2 at);
  void pointerMove(InputState& input, glm::vec2 at);
  void pointerUp(InputState& input, glm::vec2 at);
  void setPaused(bool paused);
  int freeFingerId() const;

  Runtime& runtime_;
  SdlWindow& window_;
  UiInput* ui_;
  std::vector<Finger> fingers_;
  std::int64_t primaryFinger_ = -1;
  bool mouseHeld_ = false;
  bool pointerHeld_ = false;
  glm::vec2 lastPointer_{0.0f};
  float motionX_ = 0.0f;
  bool focused_ = true;
  bool minimized_ = false;
  bool paused_ = false;
  bool textInput_ = false;
};

}  // namespace engine::sdl
