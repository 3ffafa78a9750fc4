// A window that would show the same frame again keeps showing the one it has: still frames are
// not drawn again; a change, or the window's pixels lost, draws the next one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/sdl/game_window.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace {

using engine::Object;

// A window on SDL's offscreen driver that swaps like a shown one (not a screenshot's canvas).
class StillFrames : public ::testing::Test {
 protected:
  // Each test calls this first, with its own choice of keepStillFrames, because ball and label are
  // null until it has run.
  void open(bool keepStillFrames = true) {
    std::string error;
    window = engine::sdl::GameWindow::open(runtime, &ui, {false, false, keepStillFrames}, error);
    ASSERT_TRUE(window) << error;
    window->attach();
    Object& cam = runtime.createObject("Main Camera");
    cam.setPosition({0.0f, 0.0f, -5.0f});
    cam.addComponent<engine::Camera>();
    ball = &runtime.createObject("ball");
    ball->addComponent<engine::MeshRenderer>().mesh = engine::makeSphere(0.5f);
    Object& text = runtime.createObject("title");
    auto& rect = text.addComponent<engine::UiRect>();
    rect.size = {600.0f, 200.0f};
    label = &text.addComponent<engine::Label>();
    label->setText("Still");
  }
  // Frames run through the runtime, and the window counts each one as either drawn or kept.
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.runFrame(1.0f / 60.0f);
  }

  engine::Runtime runtime;
  engine::UiInput ui{runtime};
  std::unique_ptr<engine::sdl::GameWindow> window;
  Object* ball = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(StillFrames, AreKeptUntilTheSceneOrTheUiChanges) {
  open();
  frames(10);
  // The first frame has no earlier one to repeat, so it is drawn and the other nine are kept.
  EXPECT_EQ(window->framesDrawn(), 1);
  EXPECT_EQ(window->framesKept(), 9);

  ball->setPosition({0.1f, 0.0f, 0.0f});
  frames(3);
  EXPECT_EQ(window->framesDrawn(), 2) << "the ball moved";
  label->setText("Moved");
  frames(3);
  EXPECT_EQ(window->framesDrawn(), 3) << "the label changed";
  // Of the three frames after each change, one is drawn and two are kept: 9 + 2 + 2 = 13.
  EXPECT_EQ(window->framesKept(), 13);
}

TEST_F(StillFrames, AreDrawnAgainWhenTheWindowsPixelsMayBeLost) {
  open();
  frames(3);
  for (const Uint8 lost : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    // The counter runs on across the loop, so each event is measured from its own starting value.
    const std::int64_t drawn = window->framesDrawn();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = lost;
    event.window.windowID = 1;
    // The event is queued rather than handed over directly, so the window picks it up itself while
    // the next frames run.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Three frames show that the loss costs exactly one drawing and that keeping starts again
    // afterwards.
    frames(3);
    EXPECT_EQ(window->framesDrawn(), drawn + 1) << "window event " << static_cast<int>(lost);
  }
}

TEST_F(StillFrames, AreAllDrawnWhenAsked) {
  // With keeping turned off, an unchanged scene is still drawn on all ten frames.
  open(false);
  frames(10);
  EXPECT_EQ(window->framesDrawn(), 10);
  EXPECT_EQ(window->framesKept(), 0);
}

}  // namespace
