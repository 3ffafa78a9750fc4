#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/system.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widgets.h"

namespace engine {

class Runtime;

// Turns the frame's pointer input into UI actions in the frame's handlers phase, once the window,
// a script or a bot wrote the input, so that button handlers run there: a button is clicked when
// the pointer is pressed and released on it; a press on an interactable slider sets its value and
// a drag moves it; a press on a text field focuses it, typed text goes into the focused field and
// Return submits it. A press that travels farther than the touch slop before its release is a
// drag and clicks nothing. Presses land on the top-most UI object under the pointer (see
// hitTest); the game still sees every press as input too.
class UiInput : public System {
 public:
  FramePlace place() const override { return frame::kUiInput; }
  std::string_view name() const override { return "UiInput"; }
  // The usual touch slop, 8 dp, on a phone-wide 1080-pixel canvas (3 pixels a dp): a few
  // pixels of a finger's jitter still tap.
  static constexpr float kTouchSlop = 24.0f;

  explicit UiInput(Runtime& runtime) : runtime_(runtime) {}

  void beginFrame(InputState& input) override;

  // Typed text and the erase key, from the window; applied to the focused field next frame.
  void typeText(std::string_view utf8) { typed_ += utf8; }
  void eraseBackward() { ++erases_; }

  // The button held down under the pointer, for its pressed look.
  Button* pressedButton() const { return pressed_.get(); }
  TextInput* focusedInput() const { return focused_.get(); }
  bool wantsTextInput() const { return focused_.exists(); }

 private:
  void press(InputState& input);
  void release(InputState& input);
  void drag(const InputState& input);
  void applyTyping(const InputState& input);
  void focus(TextInput* field);

  Runtime& runtime_;
  std::vector<UiNode> nodes_;
  Ref<Button> pressed_;
  Ref<Slider> dragging_;
  Ref<TextInput> focused_;
  std::string typed_;
  int erases_ = 0;
};

}  // namespace engine
