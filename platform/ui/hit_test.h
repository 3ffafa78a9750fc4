#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ui_tree.h"

namespace engine {

// What a press at a canvas point lands on: the top-most UI object there that takes presses (an
// image that is a raycast target, a button, a slider or a text field). Labels let presses
// through. `button` is set only when the press would click it: the button that object belongs
// to is enabled and interactable. A press on a greyed button or on a panel's backdrop lands
// (nothing behind it gets it) but clicks nothing.
struct UiHit {
  Object* object = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  TextInput* input = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

UiHit hitTest(const std::vector<UiNode>& nodes, glm::vec2 point);
UiHit hitTest(Runtime& runtime, glm::vec2 point);

}  // namespace engine
