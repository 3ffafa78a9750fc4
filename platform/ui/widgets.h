#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace engine {

// A filled rounded rectangle behind a panel or a button; a panel is any UI object, shown and
// hidden through its active flag. With a picture it shows the picture tinted by its colour.
// It takes presses aimed at what lies behind it unless raycastTarget is off.
class Image : public Component {
 public:
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;
  PicturePtr picture;
  bool raycastTarget = true;
  // A soft drop shadow this many canvas pixels wide under the shape; 0 draws none.
  float shadow = 0.0f;
};

// Start follows the paragraph: left for left-to-right text, right for Arabic or Hebrew.
enum class TextAlign { Left, Center, Right, Start };

// A line (or lines) of text, set in its UiRect: centred vertically, wrapped at the rect's width
// and shrunk (down to a floor, see label_fit.h) when it would not fit. The layout is redone only when
// something that shapes it changes.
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
  bool wrap = true;
  bool shrinkToFit = true;
  float lineSpacing = 1.0f;
  // Labels that name one group are set at one size, the smallest any of them fits at (the
  // captions of a row of buttons); empty: a label sized on its own.
  std::string sizeGroup;
  // The text's language key ("ja", "zh-rtw", ...); it picks the CJK face. Empty: the display
  // language set with setTextLanguage, else guessed from the text.
  std::string language;
  // A shadow under the letters for legibility over the game. Unset: light text gets a faint
  // one below it, dark text none; a transparent colour turns it off.
  std::optional<glm::vec4> shadowColor;
  std::optional<glm::vec2> shadowOffset;
  // A rim around the letters, this many canvas pixels wide, for text that stands over a busy
  // picture (a game's HUD over the scene); 0 draws none.
  float outlineWidth = 0.0f;
  glm::vec4 outlineColor{0.04f, 0.03f, 0.10f, 0.85f};
  // Changes whenever the text or the font size changes.
  std::uint64_t revision() const { return revision_; }

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  std::uint64_t revision_ = 1;
};

// Presses land on the top-most interactable button under the pointer. With an Image on the same
// object the image is the button's face (tinted when pressed, greyed when not interactable);
// without one the button draws a rounded rectangle in its colour.
class Button : public Component {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  glm::vec4 color{1.0f};
  float cornerRadius = 36.0f;
  // Calls the handler if the button can be pressed now; true when it was.
  bool click() {
    if (!interactable || !isActiveAndEnabled() || !onClick) return false;
    onClick();
    return true;
  }
};

// A horizontal bar from minValue to maxValue. It shows a value (a progress bar) unless it is
// made interactable, when a press or drag on it sets the value.
class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 100.0f;
  float value() const { return value_; }
  void setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
  glm::vec4 fillColor{1.0f};
  glm::vec4 backColor{0.2f, 0.2f, 0.2f, 1.0f};
  bool interactable = false;
  bool showHandle = false;
  std::function<void(float)> onValueChanged;
  // The fill's share of the bar, 0 to 1.
  float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

 private:
  float value_ = 0.0f;
};

// A one-line field the player types into: a press focuses it, Return submits.
class TextInput : public Component {
 public:
  std::string text;
  std::string placeholder;
  bool focused = false;
  std::function<void(const std::string&)> onSubmit;
  float fontSize = 48.0f;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 0.95f};
  glm::vec4 textColor{0.1f, 0.1f, 0.14f, 1.0f};
  std::size_t maxLength = 64;  // bytes
};

}  // namespace engine
