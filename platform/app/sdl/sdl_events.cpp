/*
 * Drains SDL's event queue at the start of a frame and turns it into pointer, touch, key and text
 * input. beginFrame passes the pending events to handle, which forwards pointer and key changes at
 * once but only collects touches in fingers_; finishFrame then hands those over in one batch.
 * Mouse and touch share one pointer: primaryFinger_ and mouseHeld_ decide which of the two drives
 * it, and pointerHeld_ keeps presses and releases paired.
 */
#include "platform/app/sdl/sdl_events.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/app/app_services.h"
#include "platform/app/sdl/letterbox.h"
#include "platform/app/sdl/sdl_window.h"
#include "platform/input/input_listener.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_input.h"

namespace engine::sdl {

void SdlEvents::beginFrame(InputState& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, input);
  finishFrame(input);
}

// The touches are copied out before any phase changes, so an ended finger is still reported once
// as Ended and a new one once as Began. Only after that does the list move on to the next frame.
void SdlEvents::finishFrame(InputState& input) {
  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  for (const Finger& f : fingers_) touches.push_back(f.touch);
  input.setTouches(std::move(touches));
  // Fingers that ended are gone next frame; the others stand still until an event moves them.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = glm::vec2(0.0f);
  }
  // Keyboard text only while a field wants it (this also raises a phone's keyboard).
  const bool wantText = ui_ && ui_->wantsTextInput();
  // SDL is called only when the wish changes, not on each frame. Without a ui_ no text is ever
  // wanted.
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

glm::vec2 SdlEvents::toCanvas(glm::vec2 windowPoint) const {
  return windowToCanvas(windowPoint, window_.windowSize(), window_.drawableSize(), UiRect::canvasSize());
}

void SdlEvents::pointerDown(InputState& input, glm::vec2 at) {
  pointerHeld_ = true;
  lastPointer_ = at;
  input.pressPointer(at);
  input.pressButton("Fire1");
}

void SdlEvents::pointerMove(InputState& input, glm::vec2 at) {
  lastPointer_ = at;
  input.movePointer(at);
}

void SdlEvents::pointerUp(InputState& input, glm::vec2 at) {
  // A release with no press behind it is dropped. This happens when a finger lifts after a focus
  // loss has already released the pointer.
  if (!pointerHeld_) return;
  pointerHeld_ = false;
  lastPointer_ = at;
  input.releasePointer(at);
  input.releaseButton("Fire1");
}

// Returns the smallest id not in use: with 0 and 2 taken it gives 1. A finger that ended this
// frame keeps its id until finishFrame erases it.
int SdlEvents::freeFingerId() const {
  for (int id = 0;; ++id) {
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
      return id;
  }
}

void SdlEvents::setPaused(InputState& input, bool paused) {
  // Several window events can ask for the same state, such as a focus loss followed by minimising;
  // listener and application hear of it once.
  if (paused == paused_) return;
  paused_ = paused;
  if (InputListener* listener = input.listener()) listener->appPaused(paused);
  app().notifyPause(paused);
}

void SdlEvents::handle(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_QUIT:
      if (InputListener* listener = input.listener()) listener->quitAsked();
      app().quit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          redrawAsked_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        // These two leave focus and visibility as they are, so they return before the pause logic
        // below.
        case SDL_WINDOWEVENT_SIZE_CHANGED: redrawAsked_ = true; return;
        default: return;
      }
      // A drag cut off by the focus going away must not stay held.
      if (!focused_ || minimized_) {
        // Window events carry no pointer position, so the release happens where the pointer last
        // was.
        pointerUp(input, lastPointer_);
        mouseHeld_ = false;
      }
      // Both conditions must clear before the application resumes: a restored window without the
      // focus stays paused.
      setPaused(input, !focused_ || minimized_);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      minimized_ = true;
      setPaused(input, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      minimized_ = false;
      redrawAsked_ = true;
      // The focus may still be elsewhere on return; the pause then lasts until the focus event
      // arrives.
      setPaused(input, !focused_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches also come as mouse events; they are taken from the finger events instead.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Set even while a finger drives the pointer, because it also keeps a later finger from
      // taking the pointer until the button is up.
      mouseHeld_ = true;
      if (primaryFinger_ < 0)
        pointerDown(input, toCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_ >= 0) break;
      pointerMove(input, toCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      mouseHeld_ = false;
      if (primaryFinger_ < 0)
        pointerUp(input, toCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // toCanvas expects window points, so the fractions are scaled first: in a window 400 points
      // wide, x = 0.25 becomes 100.
      const glm::ivec2 window = window_.windowSize();
      // Finger coordinates are 0..1 of the window, and may stray outside it.
      const glm::vec2 at = toCanvas({std::clamp(event.tfinger.x, 0.0f, 1.0f) * static_cast<float>(window.x),
                                     std::clamp(event.tfinger.y, 0.0f, 1.0f) * static_cast<float>(window.y)});
      const std::int64_t id = static_cast<std::int64_t>(event.tfinger.fingerId);
      auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.sdlId == id; });
      if (event.type == SDL_FINGERDOWN) {
        // A second down event for a known finger adds no second touch.
        if (it == fingers_.end()) {
          Finger f{id, {}};
          f.touch.fingerId = freeFingerId();
          f.touch.position = at;
          f.touch.phase = TouchPhase::Began;
          fingers_.push_back(f);
        }
        if (primaryFinger_ < 0 && !mouseHeld_) {
          primaryFinger_ = id;
          pointerDown(input, at);
        }
      } else if (it != fingers_.end()) {
        // Several motions in one frame add up: x going from 10 to 14 and then to 20 gives 4 + 6 =
        // 10. The old position must be read before the next line replaces it.
        it->touch.deltaPosition += at - it->touch.position;
        it->touch.position = at;
        if (event.type == SDL_FINGERUP) {
          it->touch.phase = TouchPhase::Ended;
        } else if (it->touch.phase != TouchPhase::Began) {
          it->touch.phase = TouchPhase::Moved;
        }
        if (id == primaryFinger_) {
          if (event.type == SDL_FINGERUP) {
            pointerUp(input, at);
            // Fingers still down do not inherit the pointer; it waits for the next finger down or
            // the mouse.
            primaryFinger_ = -1;
          } else {
            pointerMove(input, at);
          }
        }
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      // Handled ahead of the repeat check, so holding Backspace keeps erasing.
      if (down && key == SDLK_BACKSPACE) {
        if (!ui_) break;
        if (InputListener* listener = input.listener()) listener->textErased();
        ui_->eraseBackward();
        break;
      }
      // A held key counts as one press until it is released.
      if (event.key.repeat) break;
      const auto apply = [&](Key k) { down ? input.pressKey(k) : input.releaseKey(k); };
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        apply(Key::Escape);
      } else if (key == SDLK_SPACE) {
        apply(Key::Space);
      } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        apply(Key::Return);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (!ui_) break;
      if (InputListener* listener = input.listener()) listener->textTyped(event.text.text);
      ui_->typeText(event.text.text);
      break;
    default: break;
  }
}

}  // namespace engine::sdl
