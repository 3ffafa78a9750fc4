#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace engine {
class Runtime;
}

// The look shared by every menu screen: colours, sizes, and makers for the usual UI pieces.
namespace ui_kit {

namespace colors {
inline constexpr glm::vec4 kBackdrop{0.02f, 0.03f, 0.08f, 0.72f};
// Opaque: a card hides the screen it opens over, so its texts never sit on the menu's.
inline constexpr glm::vec4 kCard{0.13f, 0.15f, 0.24f, 1.0f};
inline constexpr glm::vec4 kPrimary{1.0f, 0.62f, 0.16f, 1.0f};
inline constexpr glm::vec4 kSecondary{0.27f, 0.31f, 0.45f, 1.0f};
inline constexpr glm::vec4 kDanger{0.86f, 0.25f, 0.25f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kDimText{0.72f, 0.76f, 0.88f, 1.0f};
inline constexpr glm::vec4 kOnPrimary{0.16f, 0.09f, 0.02f, 1.0f};
}  // namespace colors

// Touch targets stay at least this big on the canvas.
inline constexpr float kMinTouch = 120.0f;
inline constexpr float kIconButton = 160.0f;
inline constexpr float kCornerRadius = 36.0f;

struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f, 100.0f};
};

// An empty UI object placed in its parent's rectangle (the whole canvas without a parent).
engine::Object& node(engine::Runtime& runtime, std::string name, engine::Object* parent, Place place);
// A whole-screen panel on a dimmed backdrop, which takes the presses aimed at what lies behind.
engine::Object& panel(engine::Runtime& runtime, std::string name, engine::Object* parent = nullptr);
// A rounded card on a panel.
engine::Object& card(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place);
engine::Label& label(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place, std::string text,
                     float fontSize, glm::vec4 color = colors::kText, bool bold = false);
// A rounded button with a caption; `handler` runs on each click.
engine::Button& button(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place,
                       std::string caption, glm::vec4 color, std::function<void()> handler);

// The caption of a button made by button() (null when it has none).
engine::Label* captionOf(engine::Button& button);
// Makes `handler` the click of the button on `buttonObject`; nothing without such a button.
void bind(engine::Object* buttonObject, std::function<void()> handler);
// Gives a label's object the name that the label goes by (the field that holds it).
engine::Label& named(engine::Label& label, std::string name);

// A handler that calls an operation of a component for as long as the component exists.
template <class T>
std::function<void()> call(T& component, void (T::*operation)()) {
  return [target = engine::Ref<T>(component), operation] {
    if (T* t = target.get()) (t->*operation)();
  };
}

}  // namespace ui_kit
