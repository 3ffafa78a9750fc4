#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/sdl/shown_frame.h"
#include "platform/core/frame_cost_tally.h"
#include "platform/core/system.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/ui_painter.h"

namespace engine {
class Runtime;
class UiInput;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;
class SdlEvents;

// The window side of a run: the SDL window and its events, the OpenGL renderer, the glyph atlas
// and the UI painter. attach() puts its two systems into the runtime's frame: the events at the
// start of the input phase, the drawing in the draw phase.
class GameWindow : public System {
 public:
  FramePlace place() const override { return frame::kRenderer; }
  std::string_view name() const override { return "GameWindow"; }
  struct Config {
    bool offscreen = false;  // SDL's offscreen driver, canvas-sized, never shown
    bool gles = false;       // GLES 3 as on a phone, instead of GL 3.3 core
    // Off: every frame is drawn, also one that would show what the window already shows.
    bool keepStillFrames = true;
  };

  // Null with a one-line reason when no window or no usable OpenGL can be had.
  static std::unique_ptr<GameWindow> open(Runtime& runtime, UiInput* ui, const Config& config, std::string& error);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void attach();
  void detach();
  void render() override;

  // Writes the last drawn frame as a PNG of the canvas.
  bool saveScreenshot(const std::filesystem::path& path);
  // Waits out the rest of a 60th of a second when the display does not pace the frames, and
  // idles while the window is minimised.
  void pace();
  // Off: the render step draws nothing (frames before a screenshot).
  void setDrawing(bool drawing) { drawing_ = drawing; }
  // Waits until the drawing asked for so far is done (timing).
  void finish() { renderer_->finish(); }
  const std::string& description() const { return renderer_->description(); }
  std::int64_t framesDrawn() const { return frames_; }
  // The pixels the frames are drawn at.
  glm::ivec2 drawableSize() const;
  // Frames not drawn because they would have shown what the window already shows.
  std::int64_t framesKept() const { return framesKept_; }
  // Each drawn frame from the start of its drawing to the return of its swap (offscreen: until
  // its pixels are done).
  const FrameCostTally& frameCosts() const { return frameCosts_; }
  // The same frames up to the driver's having drawn them (the wait for the GPU included).
  const FrameCostTally& drawCosts() const { return drawCosts_; }

 private:
  GameWindow(Runtime& runtime, UiInput* ui);

  Runtime& runtime_;
  UiInput* ui_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlEvents> events_;
  std::unique_ptr<gl::GlRenderer> renderer_;
  text::GlyphAtlas atlas_;
  UiPainter painter_;
  RenderList scene_;
  UiDrawList ui_list_;
  bool attached_ = false;
  bool drawing_ = true;
  std::int64_t frames_ = 0;
  std::int64_t framesKept_ = 0;
  bool kept_ = false;
  bool keepStillFrames_ = true;
  ShownFrame shown_;
  FrameCostTally frameCosts_;
  FrameCostTally drawCosts_;
  std::uint64_t lastPace_ = 0;
};

}  // namespace engine::sdl
