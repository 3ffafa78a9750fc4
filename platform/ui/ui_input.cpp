/*
 * Runs once per frame as press, slop check, drag, release, then typing. A press hit-tests the UI
 * and remembers the button, slider or field it landed on; the later steps work from those
 * references, not from a new search for a target. Typed text and erases pile up between frames and
 * are used up or dropped in applyTyping.
 */
#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/text/utf8.h"

namespace engine {

void UiInput::beginFrame(InputState& input) {
  if (input.pointerPressed()) press(input);
  // A press that has travelled past the slop is a drag (a swipe, the tower turned), no click.
  if (input.pointerTravel() > kTouchSlop) pressed_ = Ref<Button>();
  if (dragging_ && input.pointerHeld()) drag(input);
  if (input.pointerReleased()) release(input);
  applyTyping(input);
}

void UiInput::press(InputState& input) {
  collectUiNodes(runtime_, nodes_);
  const UiHit hit = hitTest(nodes_, input.pointerPosition());
  pressed_ = Ref<Button>(hit.button);
  dragging_ = Ref<Slider>(hit.slider);
  // A press anywhere else takes the focus away from a field.
  focus(hit.input);
  // The slider jumps to the pointer on the press itself, before any movement.
  if (hit.slider) drag(input);
}

void UiInput::drag(const InputState& input) {
  Slider* slider = dragging_.get();
  if (!slider) return;
  collectUiNodes(runtime_, nodes_);
  for (const UiNode& n : nodes_) {
    if (n.slider != slider) continue;
    const float width = n.box.max.x - n.box.min.x;
    const float t = width > 0.0f ? (input.pointerPosition().x - n.box.min.x) / width : 0.0f;
    const float before = slider->value();
    // For a box from x 100 to 300 and a range of 20 to 60, a pointer at 150 gives t = 0.25 and the
    // value 30. Outside the box the value stays at the nearer end.
    slider->setValue(slider->minValue + (slider->maxValue - slider->minValue) * std::clamp(t, 0.0f, 1.0f));
    // Compared after setValue, so a held but still pointer does not call the handler again.
    if (slider->value() != before && slider->onValueChanged) slider->onValueChanged(slider->value());
    return;
  }
}

void UiInput::release(InputState& input) {
  Button* pressed = pressed_.get();
  // Both references are cleared before click() runs, so the handler already sees no pressed
  // button.
  pressed_ = Ref<Button>();
  dragging_ = Ref<Slider>();
  if (!pressed) return;
  // The click counts only if the pointer comes up over the same button, still live.
  collectUiNodes(runtime_, nodes_);
  const UiHit hit = hitTest(nodes_, input.pointerPosition());
  if (hit.button == pressed) pressed->click();
}

void UiInput::focus(TextInput* field) {
  TextInput* current = focused_.get();
  if (current == field) return;
  if (current) current->focused = false;
  focused_ = Ref<TextInput>(field);
  if (field) field->focused = true;
}

void UiInput::applyTyping(const InputState& input) {
  TextInput* field = focused_.get();
  if (field && !field->isActiveAndEnabled()) {
    focus(nullptr);
    field = nullptr;
  }
  if (!field) {
    // Without a focused field the input is dropped, so it cannot turn up in the next field to gain
    // focus.
    typed_.clear();
    erases_ = 0;
    return;
  }
  for (; erases_ > 0 && !field->text.empty(); --erases_) {
    // Remove one whole character, not one byte.
    std::size_t cut = field->text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(field->text[cut]) & 0xC0) == 0x80) --cut;
    field->text.erase(cut);
  }
  erases_ = 0;
  if (!typed_.empty()) {
    for (const text::CodePoint& cp : text::decodeUtf8(typed_)) {
      // The limit counts bytes. A character that does not fit is skipped, and a shorter one after
      // it may still go in.
      if (cp.value < 0x20 || field->text.size() + cp.length > field->maxLength) continue;
      text::appendUtf8(field->text, cp.value);
    }
    typed_.clear();
  }
  if (input.keyDown(Key::Return) && field->onSubmit) {
    // A copy, so the handler can clear the field without changing the string it was given.
    const std::string submitted = field->text;
    field->onSubmit(submitted);
  }
}

}  // namespace engine
