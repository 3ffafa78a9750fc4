/*
 * Feeds the steps of a parsed script to the input state, the UI, the app or a named button when
 * their frame comes. Two cursors walk the same steps: one performs them, the other looks only for
 * frame times. Both compare with the same frame counter, which beginFrame advances last, so
 * frameSeconds has to be asked before beginFrame or it answers for the following frame.
 */
#include "harness/input_script/input_player.h"

#include <string>

#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/input/input_listener.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace {

// An active object of that name without a button leaves the result null, so the search goes on to
// the next one.
engine::Button* buttonNamed(engine::Runtime& runtime, const std::string& name) {
  engine::Button* found = nullptr;
  runtime.forEachObject([&](engine::Object& object) {
    if (found || object.name() != name || !object.activeInHierarchy()) return;
    found = object.getComponent<engine::Button>();
  });
  return found;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(engine::Runtime& runtime, input_script::Script script, engine::UiInput* ui)
    : runtime_(runtime), script_(std::move(script)), ui_(ui) {
  // With several end steps the last one counts.
  for (const input_script::Step& step : script_.steps) {
    if (step.action != input_script::Action::End) continue;
    endFrame_ = step.frame;
    endHash_ = step.name;
  }
}

// The cursor only moves forward, and a time holds until the next one: 0.02 at frame 0 and 0.05 at
// frame 10 give frames 0 to 9 a time of 0.02.
float InputScriptPlayer::frameSeconds(float otherwise) {
  const auto& steps = script_.steps;
  for (; timed_ < steps.size() && steps[timed_].frame <= frame_; ++timed_) {
    if (steps[timed_].action == input_script::Action::FrameTime) frameSeconds_ = steps[timed_].seconds;
  }
  return frameSeconds_.value_or(otherwise);
}

void InputScriptPlayer::beginFrame(engine::InputState& input) {
  while (next_ < script_.steps.size() && script_.steps[next_].frame <= frame_) perform(script_.steps[next_++], input);
  ++frame_;
}

void InputScriptPlayer::perform(const input_script::Step& step, engine::InputState& input) {
  using input_script::Action;
  // Typing, pausing, quitting and clicking do not pass through the input state, so those cases
  // tell the listener themselves, before acting.
  engine::InputListener* listener = input.listener();
  switch (step.action) {
    case Action::PointerDown: input.pressPointer(step.point); break;
    case Action::PointerMove: input.movePointer(step.point); break;
    case Action::PointerUp: input.releasePointer(step.point); break;
    case Action::KeyDown: input.pressKey(step.key); break;
    case Action::KeyUp: input.releaseKey(step.key); break;
    case Action::ButtonDown: input.pressButton(step.name); break;
    case Action::ButtonUp: input.releaseButton(step.name); break;
    case Action::Touches: input.setTouches(step.touches); break;
    case Action::AppPause:
    case Action::AppResume:
      if (listener) listener->appPaused(step.action == Action::AppPause);
      engine::app().notifyPause(step.action == Action::AppPause);
      break;
    case Action::Type:
      if (!ui_) break;
      if (listener) listener->textTyped(step.name);
      ui_->typeText(step.name);
      break;
    case Action::Erase:
      if (!ui_) break;
      if (listener) listener->textErased();
      ui_->eraseBackward();
      break;
    case Action::Quit:
      if (listener) listener->quitAsked();
      engine::app().quit();
      break;
    // Read before the frame runs, and when the run is over.
    case Action::FrameTime:
    case Action::End: break;
    case Action::Click: {
      // Reported even when no button is found below.
      if (listener) listener->buttonClicked(step.name);
      engine::Button* button = buttonNamed(runtime_, step.name);
      if (!button || !button->click()) {
        engine::log::warning("input script line " + std::to_string(step.line) + ": no button named '" + step.name +
                             "' to click in scene '" + runtime_.activeSceneName() + "'");
      }
      break;
    }
  }
}
