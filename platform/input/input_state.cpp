/*
 * Collects a frame's input as held state plus press and release edges, which game code then
 * queries. A frame goes from beginFrame through the writers and the readers to endFrame, which
 * drops the edges and carries held state over. The pointer, touch, button and key writers tell the
 * listener before they change anything, so it also hears names that match no button and presses
 * that start no new edge.
 */
#include "platform/input/input_state.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/input/input_listener.h"

namespace engine {

int InputState::buttonIndex(std::string_view name) {
  if (name == "Fire1") return Fire1;
  if (name == "Jump") return Jump;
  return -1;
}

// The keys that also drive a named button, for every source of keys alike.
int InputState::buttonOfKey(Key key) { return key == Key::Space ? Jump : -1; }

// The floor also keeps a frame of zero seconds from dividing by zero: it yields 240 / 450, about
// 0.53 per pixel.
float InputState::mouseXPerPixel() const { return kMouseXPerCanvasPixel / std::max(frameSeconds_, kShortestFrame); }

float InputState::axisRaw(std::string_view axis) const {
  return axis == "Mouse X" ? heldMotionX_ * mouseXPerPixel() : 0.0f;
}

bool InputState::button(std::string_view name) const {
  int i = buttonIndex(name);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].held;
}

bool InputState::buttonDown(std::string_view name) const {
  int i = buttonIndex(name);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].down;
}

bool InputState::buttonUp(std::string_view name) const {
  int i = buttonIndex(name);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].up;
}

void InputState::beginFrame(float frameSeconds) {
  frameSeconds_ = frameSeconds;
  if (listener_) listener_->frameBegan(frameSeconds);
}

void InputState::pressPointer(glm::vec2 position) {
  if (listener_) listener_->pointerPressed(position);
  // A press while the pointer is already held only moves it: the press point and travel stay, and
  // the jump adds nothing to "Mouse X".
  if (!pointerHeld_) {
    pointerPressed_ = true;
    pressedAt_ = position;
    pointerTravel_ = 0.0f;
  }
  pointerHeld_ = true;
  pointerPosition_ = position;
  linkPointerFinger();
}

void InputState::movePointer(glm::vec2 position) {
  if (listener_) listener_->pointerMoved(position);
  if (pointerHeld_) {
    // Measured from the previous position, so several moves in a frame add up: x from 100 to 110
    // and then 104 gives 10 - 6 = 4, while the travel stays at 10.
    heldMotionX_ += position.x - pointerPosition_.x;
    pointerTravel_ = std::max(pointerTravel_, glm::distance(position, pressedAt_));
  }
  pointerPosition_ = position;
}

void InputState::releasePointer(glm::vec2 position) {
  if (listener_) listener_->pointerReleased(position);
  // The release point counts towards the travel but not towards "Mouse X". Without a held pointer
  // there is no release edge.
  if (pointerHeld_) {
    pointerReleased_ = true;
    pointerTravel_ = std::max(pointerTravel_, glm::distance(position, pressedAt_));
  }
  pointerHeld_ = false;
  pointerPosition_ = position;
}

void InputState::setTouches(std::vector<Touch> touches) {
  if (listener_ && touches != touches_) listener_->touchesSet(touches);
  touches_ = std::move(touches);
  linkPointerFinger();
}

// A backend reports the finger that drives the pointer both ways, the pointer's press and the
// touch's beginning in one frame, in either order.
void InputState::linkPointerFinger() {
  // Both pressPointer and setTouches call this, so whichever comes second makes the link. Once
  // made, no later finger takes it over.
  if (!pointerPressed_ || pointerFinger_) return;
  const auto began =
      std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
  if (began != touches_.end()) pointerFinger_ = began->fingerId;
}

void InputState::pressButton(std::string_view name) {
  if (listener_) listener_->buttonPressed(name);
  int i = buttonIndex(name);
  if (i >= 0) buttons_[static_cast<std::size_t>(i)].press();
}

void InputState::releaseButton(std::string_view name) {
  if (listener_) listener_->buttonReleased(name);
  int i = buttonIndex(name);
  if (i >= 0) buttons_[static_cast<std::size_t>(i)].release();
}

void InputState::pressKey(Key key) {
  if (listener_) listener_->keyPressed(key);
  keys_[index(key)].press();
  // Pressed directly rather than through pressButton, so the listener hears one key and not a
  // button as well.
  if (int i = buttonOfKey(key); i >= 0) buttons_[static_cast<std::size_t>(i)].press();
}

void InputState::releaseKey(Key key) {
  if (listener_) listener_->keyReleased(key);
  keys_[index(key)].release();
  if (int i = buttonOfKey(key); i >= 0) buttons_[static_cast<std::size_t>(i)].release();
}

void InputState::endFrame() {
  pointerPressed_ = pointerReleased_ = false;
  heldMotionX_ = 0.0f;
  for (auto& b : buttons_) b.clearEdges();
  for (auto& k : keys_) k.clearEdges();
  // Ended touches are gone next frame; the others become stationary until a backend moves them.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  // Runs after the ended touches are erased: the link lasts through the frame in which the finger
  // lifts, then goes, so a later touch with the same id is not taken for the pointer's.
  if (std::none_of(touches_.begin(), touches_.end(), [this](const Touch& t) { return isPointerTouch(t); }))
    pointerFinger_.reset();
}

}  // namespace engine
