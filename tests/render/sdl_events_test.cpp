/*
 * Hand-built SDL events go through SdlEvents::handle into an InputState, and the tests read back
 * the pointer, buttons, keys, touches, pauses and quit that come out. The fixture opens an
 * offscreen window, whose size scales finger positions to the canvas. Presses and keys can be read
 * as soon as handle returns, while the Mouse X axis and the touches are read after finishFrame.
 * The length given to InputState::beginFrame enters the next Mouse X value, so tests of turning
 * must begin their frames with a known one.
 */
#include "platform/app/sdl/sdl_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/app/sdl/sdl_window.h"
#include "platform/core/runtime.h"
#include "platform/input/input_listener.h"
#include "platform/ui/ui_input.h"

namespace {

using engine::InputState;
using engine::TouchPhase;

class PauseRecorder : public engine::Component {
 public:
  // One entry per call, in call order, so a repeated or missing notice changes the list and not
  // just its last value.
  std::vector<bool> notices;
  void onApplicationPause(bool paused) override { notices.push_back(paused); }
};

// The offscreen window is exactly the canvas: window point (x, y) is canvas (x, 1920 - y).
class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = engine::sdl::SdlWindow::open({true, "test"}, error);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a window
    // and its events.
    ASSERT_TRUE(window) << error;
    events = std::make_unique<engine::sdl::SdlEvents>(*window, &ui);
  }

  // SDL_Event is a union, so only the member that matches type is filled. xrel is not set, so a
  // turn has to come from the difference between successive x values.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    events->handle(e, input);
  }
  // x and y are fractions of the window measured from its top left corner, as SDL reports fingers,
  // and not pixels as in mouse().
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    events->handle(e, input);
  }
  void key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    events->handle(e, input);
  }
  void window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    events->handle(e, input);
  }
  // Ends this frame and starts the next, of `seconds`.
  void endFrame(float seconds = 1.0f / 60.0f) {
    // finishFrame has to run while the frame is still open, because it settles the motion and
    // touches that input.endFrame then closes.
    events->finishFrame(input);
    input.endFrame();
    input.beginFrame(seconds);
  }

  engine::Runtime runtime;
  engine::UiInput ui{runtime};
  // events is built on *window, so it is declared after the window and destroyed before it.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<engine::sdl::SdlEvents> events;
  InputState input;
};

TEST_F(SdlEventsTest, TheMouseDrivesThePointerFire1AndMouseXWhileHeld) {
  mouse(SDL_MOUSEMOTION, 100, 960);  // not held: no turn
  events->finishFrame(input);
  EXPECT_EQ(input.axisRaw("Mouse X"), 0.0f);
  input.endFrame();

  mouse(SDL_MOUSEBUTTONDOWN, 100, 400);
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.buttonDown("Fire1"));
  // SDL's y runs down and the canvas's runs up: 1920 - 400 = 1520.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100.0f, 1520.0f));
  endFrame();
  mouse(SDL_MOUSEMOTION, 190, 400);
  events->finishFrame(input);
  // The drag went from x 100 to 190 in a frame of 1/60 second. The axis is a rate: 90 pixels * 60
  // / 450 = 12.
  EXPECT_NEAR(input.axisRaw("Mouse X"), 90.0f * 60.0f / 450.0f, 1e-3f);
  input.endFrame();
  mouse(SDL_MOUSEBUTTONUP, 190, 400);
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_TRUE(input.buttonUp("Fire1"));
}

// A drag across the canvas turns a tower of rotation speed 150 once, at any frame rate.
TEST_F(SdlEventsTest, ADragAcrossTheCanvasIsOneTurnAtAnyFrameRate) {
  for (int framesPerSecond : {30, 60, 144}) {
    const float dt = 1.0f / static_cast<float>(framesPerSecond);
    input.beginFrame(dt);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 960);
    endFrame(dt);
    float degrees = 0.0f;
    constexpr int kSteps = 27;
    for (int i = 1; i <= kSteps; ++i) {
      // Each step is 1080 / 27 = 40 pixels. At 30 frames a second the axis is 40 * 30 / 450 =
      // 2.67, and 2.67 * 150 / 30 = 13.33 degrees; 27 steps make 360. At 60 the axis doubles and
      // dt halves, so the step stays 13.33.
      mouse(SDL_MOUSEMOTION, 1080 * i / kSteps, 960);
      events->finishFrame(input);
      degrees += input.axisRaw("Mouse X") * 150.0f * dt;
      // The frame is closed by hand because finishFrame already ran before the axis was read; the
      // endFrame helper would run it again.
      input.endFrame();
      input.beginFrame(dt);
    }
    mouse(SDL_MOUSEBUTTONUP, 1080, 960);
    endFrame(dt);
    EXPECT_NEAR(degrees, 360.0f, 0.5f) << framesPerSecond << " frames a second";
  }
}

TEST_F(SdlEventsTest, FingersAreTouchesAndTheFirstOneIsThePointer) {
  mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID);  // the finger's mouse twin is ignored
  EXPECT_FALSE(input.pointerPressed());
  finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 72, 0.1f, 0.9f);
  events->finishFrame(input);
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.buttonDown("Fire1"));
  // Half of 1080 is 540, and a quarter down from the top is 1920 - 480 = 1440.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(540.0f, 1440.0f));
  ASSERT_EQ(input.touchCount(), 2);
  // SDL's ids 71 and 72 come out as small numbers counted from 0 in order of arrival.
  EXPECT_EQ(input.touches()[0].fingerId, 0);
  EXPECT_EQ(input.touches()[1].fingerId, 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  input.endFrame();

  finger(SDL_FINGERMOTION, 71, 0.6f, 1.4f);  // off the window: clamped to its edge
  events->finishFrame(input);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
  // The second finger sent no event this frame, yet it stays in the list as Stationary.
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);
  // 0.6 * 1080 = 648, while y 1.4 is cut to 1, the bottom edge, which is canvas y 0.
  EXPECT_NEAR(input.touches()[0].position.x, 648.0f, 0.01f);
  EXPECT_EQ(input.touches()[0].position.y, 0.0f);
  EXPECT_GT(input.axisRaw("Mouse X"), 0.0f);
  input.endFrame();

  finger(SDL_FINGERUP, 71, 0.6f, 1.0f);
  events->finishFrame(input);
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  input.endFrame();
  // An ended touch stays listed for the frame it ended in, and beginFrame drops it, which leaves
  // the second finger.
  events->beginFrame(input);
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_FALSE(input.pointerHeld());  // the second finger does not take the pointer over
}

TEST_F(SdlEventsTest, KeysMapToBackJumpAndReturn) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_TRUE(input.keyDown(engine::Key::Escape));
  EXPECT_TRUE(input.keyDown(engine::Key::Space));
  EXPECT_TRUE(input.buttonDown("Jump"));
  EXPECT_TRUE(input.keyDown(engine::Key::Return));
  input.endFrame();
  // Escape goes up before the back key goes down, since both map to Key::Escape and the last check
  // needs a new press.
  key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(input.keyUp(engine::Key::Escape));
  input.endFrame();
  key(SDL_KEYDOWN, SDLK_AC_BACK);  // a phone's back key
  EXPECT_TRUE(input.keyDown(engine::Key::Escape));
}

TEST_F(SdlEventsTest, LosingFocusOrMinimisingPausesOnceAndComingBackResumes) {
  auto& recorder = runtime.createObject("listener").addComponent<PauseRecorder>();
  mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(input.pointerHeld());  // a drag cut off by the switch does not stay held
  // The window is already paused by the lost focus, so this adds no notice. The focus gained next
  // adds none either, as the window must be both focused and not minimised to resume; RESTORED
  // then gives the first false.
  window_event(SDL_WINDOWEVENT_MINIMIZED);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
  window_event(SDL_WINDOWEVENT_RESTORED);
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false, true, false}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events->handle(quit, input);
  EXPECT_TRUE(engine::app().quitRequested());
}

// What a recorder hears of what the window hands past the input state.
class HeardInput : public engine::InputListener {
 public:
  std::vector<std::string> heard;
  // The empty overrides keep frames, moves, buttons and keys out of the list, so a mouse press
  // adds "pointer-down" but no entry for Fire1.
  void frameBegan(float) override {}
  void pointerPressed(glm::vec2) override { heard.push_back("pointer-down"); }
  void pointerMoved(glm::vec2) override {}
  void pointerReleased(glm::vec2) override { heard.push_back("pointer-up"); }
  void buttonPressed(std::string_view) override {}
  void buttonReleased(std::string_view) override {}
  void keyPressed(engine::Key) override {}
  void keyReleased(engine::Key) override {}
  // Only the call is noted, not its contents, so an unneeded repeat shows up as a second
  // "touches".
  void touchesSet(const std::vector<engine::Touch>&) override { heard.push_back("touches"); }
  void textTyped(std::string_view utf8) override { heard.push_back("type " + std::string(utf8)); }
  void textErased() override { heard.push_back("erase"); }
  void appPaused(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void quitAsked() override { heard.push_back("quit"); }
  void buttonClicked(std::string_view) override {}
};

TEST_F(SdlEventsTest, TellsAListenerOfTextPausesAndTheQuitItHandsOn) {
  HeardInput listener;
  input.setListener(&listener);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xC3\xA9");
  events->handle(text, input);
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // Losing focus lets go of the held mouse first, hence "pointer-up" before "pause". The second
  // loss in a row adds nothing.
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  endFrame();
  // Nothing changed since: the same stationary touches are not told again.
  endFrame();
  // This finger also becomes the pointer, so "pointer-down" comes before "touches". It stays down
  // for two frames but is told once.
  finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
  endFrame();
  endFrame();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events->handle(quit, input);
  // The listener is a local and input belongs to the fixture, which outlives it, so the pointer is
  // cleared before the test returns.
  input.setListener(nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"type h\xC3\xA9", "erase", "pointer-down", "pointer-up", "pause",
                                                      "resume", "pointer-down", "touches", "quit"}));
}

}  // namespace
