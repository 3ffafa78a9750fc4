#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

// A filled rounded rectangle behind a panel or a button; a panel is any UI object, shown and
// hidden through its active flag.
class Image : public Component {
 public:
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;
};

enum class TextAlign { Left, Center, Right };

// A line (or lines) of text. The layout is redone only when the text or size changes.
class Label : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++revision_;
  }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    ++revision_;
  }
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Changes whenever something that affects the layout changes.
  std::uint64_t revision() const { return revision_; }

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  std::uint64_t revision_ = 1;
};

// Presses land on the top-most interactable button under the pointer.
class Button : public Component {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  glm::vec4 color{1.0f};
  // Calls the handler if the button can be pressed now; true when it was.
  bool click() {
    if (!interactable || !isActiveAndEnabled() || !onClick) return false;
    onClick();
    return true;
  }
};

// A horizontal bar from minValue to maxValue.
class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 100.0f;
  float value() const { return value_; }
  void setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
  glm::vec4 fillColor{1.0f};
  glm::vec4 backColor{0.2f, 0.2f, 0.2f, 1.0f};

 private:
  float value_ = 0.0f;
};

// A one-line field the player types into.
class TextInput : public Component {
 public:
  std::string text;
  std::string placeholder;
  bool focused = false;
  std::function<void(const std::string&)> onSubmit;
};

}  // namespace engine
