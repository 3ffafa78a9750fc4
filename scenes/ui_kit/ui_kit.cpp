/*
 * Builds menu widgets as engine objects, each maker adding components to a fresh object and
 * returning a reference to the object or its main widget. Cards, labels and buttons all go through
 * node(), which turns a Place into a rectangle; panels and button captions stretch over their
 * parent instead. A button's caption is a child object, and captionOf() relies on that layout to
 * find it again. Nothing is kept here between calls.
 */
#include "scenes/ui_kit/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/runtime.h"

namespace ui_kit {

engine::Object& node(engine::Runtime& runtime, std::string name, engine::Object* parent, Place place) {
  engine::Object& object = runtime.createObject(std::move(name), parent);
  auto& rect = object.addComponent<engine::UiRect>();
  rect.anchor = place.anchor;
  // Sharing the anchor's fractions makes the offset run between matching points of child and
  // parent: with anchor {1, 1} and no offset, corner lies on corner.
  rect.pivot = place.anchor;
  rect.offset = place.offset;
  rect.size = place.size;
  return object;
}

engine::Object& panel(engine::Runtime& runtime, std::string name, engine::Object* parent) {
  engine::Object& object = runtime.createObject(std::move(name), parent);
  object.addComponent<engine::UiRect>().stretch = true;
  // The backdrop image takes the presses aimed at what lies behind the panel.
  object.addComponent<engine::Image>().color = colors::kBackdrop;
  return object;
}

engine::Object& card(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place) {
  engine::Object& object = node(runtime, std::move(name), &parent, place);
  auto& image = object.addComponent<engine::Image>();
  image.color = colors::kCard;
  image.cornerRadius = kCornerRadius;
  return object;
}

engine::Label& label(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place, std::string text,
                     float fontSize, glm::vec4 color, bool bold) {
  engine::Object& object = node(runtime, std::move(name), &parent, place);
  auto& widget = object.addComponent<engine::Label>();
  widget.setText(std::move(text));
  widget.setFontSize(fontSize);
  widget.color = color;
  widget.bold = bold;
  return widget;
}

namespace {

// Buttons of one parent at one height and level stand in a row: their captions share a size.
std::string rowOf(const engine::Object& parent, const Place& place) {
  const engine::ObjectHandle id = parent.handle();
  // Rounding keeps tiny float differences from splitting a row. Anchor y 0.5, offset y -40 and
  // height 160 end the key with "500 -40 160"; x and width stay out, so neighbours of different
  // widths still match.
  return "row " + std::to_string(id.index) + "." + std::to_string(id.generation) + " " +
         std::to_string(std::lround(place.anchor.y * 1000.0f)) + " " + std::to_string(std::lround(place.offset.y)) +
         " " + std::to_string(std::lround(place.size.y));
}

}  // namespace

engine::Button& button(engine::Runtime& runtime, std::string name, engine::Object& parent, Place place,
                       std::string caption, glm::vec4 color, std::function<void()> handler) {
  // Must come first, as the rectangle, corner radius, font size and row key all read the enlarged
  // size: 300 by 80 becomes 300 by 120.
  place.size = glm::max(place.size, glm::vec2(kMinTouch));
  engine::Object& object = node(runtime, std::move(name), &parent, place);
  auto& image = object.addComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = std::min(kCornerRadius, place.size.y * 0.5f);
  auto& button = object.addComponent<engine::Button>();
  button.color = color;
  button.onClick = std::move(handler);
  if (!caption.empty()) {
    const bool onPrimary = color == colors::kPrimary;
    // The name is read back from the object because the parameter was moved from above.
    engine::Object& text = runtime.createObject(object.name() + " text", &object);
    auto& rect = text.addComponent<engine::UiRect>();
    rect.stretch = true;
    // A caption keeps clear of the rounded edges, with the side margin every text keeps.
    rect.offset = {10.0f, 6.0f};
    auto& label = text.addComponent<engine::Label>();
    label.setText(std::move(caption));
    // A height of 160 gives 54.4; the upper limit takes hold from about 235.
    label.setFontSize(std::clamp(place.size.y * 0.34f, 40.0f, 80.0f));
    label.color = onPrimary ? colors::kOnPrimary : colors::kText;
    label.bold = true;
    // A long caption takes two lines before it shrinks.
    label.lineSpacing = 0.9f;
    label.sizeGroup = rowOf(parent, place);
  }
  return button;
}

engine::Label* captionOf(engine::Button& button) {
  for (engine::Object* child : button.object().children()) {
    // Looks at direct children only, and the first one with a label wins.
    if (auto* caption = child->getComponent<engine::Label>()) return caption;
  }
  return nullptr;
}

void bind(engine::Object* buttonObject, std::function<void()> handler) {
  // Replaces the earlier handler rather than adding to it.
  if (auto* b = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) b->onClick = std::move(handler);
}

engine::Label& named(engine::Label& label, std::string name) {
  label.object().setName(std::move(name));
  return label;
}

}  // namespace ui_kit
