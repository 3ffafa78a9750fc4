/*
 * Plays a script by performing each step when the frame counter reaches the step's frame. Pointer,
 * key and button steps are written into the frame's input state, while pauses and clicks by name
 * go directly to the application and the UI.
 */
#include "app/input_script/input_player.h"

#include <string>

#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/ui/widgets.h"

namespace {

engine::Button* buttonNamed(engine::Runtime& runtime, const std::string& name) {
  engine::Button* found = nullptr;
  runtime.forEachObject([&](engine::Object& object) {
    // The callback cannot end the walk, so a filled found makes it skip the remaining objects.
    if (found || object.name() != name || !object.activeInHierarchy()) return;
    found = object.getComponent<engine::Button>();
  });
  return found;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(engine::Runtime& runtime, input_script::Script script)
    : runtime_(runtime), script_(std::move(script)) {}

// Relies on the steps being in frame order. Steps at frames 0, 5 and 5 run as one on the first
// call and two, in file order, on the sixth.
void InputScriptPlayer::beginFrame(engine::InputState& input) {
  while (next_ < script_.steps.size() && script_.steps[next_].frame <= frame_) perform(script_.steps[next_++], input);
  ++frame_;
}

void InputScriptPlayer::perform(const input_script::Step& step, engine::InputState& input) {
  using input_script::Action;
  switch (step.action) {
    case Action::PointerDown: input.pressPointer(step.point); break;
    case Action::PointerMove: input.movePointer(step.point); break;
    case Action::PointerUp: input.releasePointer(step.point); break;
    case Action::KeyDown: input.pressKey(step.key); break;
    case Action::KeyUp: input.releaseKey(step.key); break;
    case Action::ButtonDown: input.pressButton(step.name); break;
    case Action::ButtonUp: input.releaseButton(step.name); break;
    case Action::AppPause: engine::app().notifyPause(true); break;
    case Action::AppResume: engine::app().notifyPause(false); break;
    case Action::Click: {
      engine::Button* button = buttonNamed(runtime_, step.name);
      // A button that is found but refuses the click gets the same warning.
      if (!button || !button->click()) {
        engine::log::warning("input script line " + std::to_string(step.line) + ": no button named '" + step.name +
                             "' to click in scene '" + runtime_.activeSceneName() + "'");
      }
      break;
    }
  }
}
