#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom left
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  bool operator==(const Touch&) const = default;
};

enum class Key { Escape, Space, Return, Count };
enum class PointerLock { None, Locked, Confined };
class InputListener;

// What the player did this frame. A backend (or a test) writes it before the frame runs; the
// runtime clears the this-frame parts after the frame. Game code only reads it.
//
// "Mouse X" comes from the pointer alone, whoever moves it (the window's mouse or finger, a
// script, the bot): the horizontal motion of the held pointer this frame, in canvas pixels,
// times kMouseXPerCanvasPixel, over the frame time. Keys drive their named buttons here too,
// whoever presses them: Space is "Jump".
class InputState {
 public:
  // "Mouse X" per canvas pixel moved, per second of frame time: the tower turns at
  // rotationSpeed (150 degrees per unit per second) times Mouse X times the frame time, so a drag
  // across the canvas's 1080 pixels turns it one whole turn whatever the frame rate
  // (1080 * 150 / 450 = 360). At 60 frames a second that is 0.133 per pixel per frame.
  static constexpr float kMouseXPerCanvasPixel = 1.0f / 450.0f;
  // A frame shorter than this counts as this long for "Mouse X", so a burst of tiny frames
  // cannot blow the axis up.
  static constexpr float kShortestFrame = 1.0f / 240.0f;

  // Reading, as game code does.
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  glm::vec2 pointerPosition() const { return pointerPosition_; }
  // The farthest the pointer has gone from where it was last pressed, in canvas pixels, until
  // its release (and on until the next press): what tells a drag from a tap.
  float pointerTravel() const { return pointerTravel_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Whether this touch is the finger whose press was also the pointer's press (a touch that
  // began in the frame the pointer went down), for as long as the finger stays: one tap that
  // reads both as a pointer press and as a touch is still one tap.
  bool isPointerTouch(const Touch& touch) const { return pointerFinger_ == touch.fingerId; }
  // The named axes and buttons: "Mouse X" is this frame's raw horizontal motion of the held
  // pointer; "Fire1" and "Jump" are buttons. Unknown names read as 0 / false.
  float axisRaw(std::string_view axis) const;
  // What one canvas pixel of held motion adds to "Mouse X" this frame.
  float mouseXPerPixel() const;
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  bool key(Key key) const { return keys_[index(key)].held; }
  bool keyDown(Key key) const { return keys_[index(key)].down; }
  bool keyUp(Key key) const { return keys_[index(key)].up; }
  PointerLock pointerLock() const { return pointerLock_; }
  void setPointerLock(PointerLock mode) { pointerLock_ = mode; }

  // The runtime's unscaled time of the frame about to run, set before any backend writes.
  void beginFrame(float frameSeconds);

  // Lent; null: nobody listens. It hears every write below but withholdKey, which is the
  // platform's own handling rather than input.
  void setListener(InputListener* listener) { listener_ = listener; }
  InputListener* listener() const { return listener_; }

  // Writing, as a backend or a test does. Moving the held pointer drives "Mouse X".
  void pressPointer(glm::vec2 position);
  void movePointer(glm::vec2 position);
  void releasePointer(glm::vec2 position);
  void setTouches(std::vector<Touch> touches);
  void pressButton(std::string_view name);
  void releaseButton(std::string_view name);
  void pressKey(Key key);
  void releaseKey(Key key);
  // A screen of the platform's over the game (the game services' own screens) takes this
  // frame's press and release of the key, so the game does not see them; held state stays.
  void withholdKey(Key key) { keys_[index(key)].clearEdges(); }

  // Clears what happened this frame; held state carries over.
  void endFrame();

 private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
    void press() {
      down = !held || down;
      held = true;
    }
    void release() {
      up = held || up;
      held = false;
    }
    void clearEdges() { down = up = false; }
  };
  enum Button { Fire1, Jump, ButtonCount };
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  static int buttonIndex(std::string_view name);
  static int buttonOfKey(Key key);
  void linkPointerFinger();

  bool pointerHeld_ = false;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  glm::vec2 pointerPosition_{0.0f};
  glm::vec2 pressedAt_{0.0f};
  float pointerTravel_ = 0.0f;
  std::optional<int> pointerFinger_;
  float heldMotionX_ = 0.0f;
  float frameSeconds_ = 1.0f / 60.0f;
  std::vector<Touch> touches_;
  std::array<Edge, ButtonCount> buttons_{};
  std::array<Edge, static_cast<std::size_t>(Key::Count)> keys_{};
  PointerLock pointerLock_ = PointerLock::None;
  InputListener* listener_ = nullptr;
};

}  // namespace engine
