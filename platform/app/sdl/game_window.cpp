#include "platform/app/sdl/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/app/sdl/letterbox.h"
#include "platform/app/sdl/sdl_events.h"
#include "platform/app/sdl/sdl_window.h"
#include "platform/core/runtime.h"
#include "platform/render/png_file.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_input.h"

namespace engine::sdl {
namespace {

// Offscreen, the canvas's buffers are cleared as soon as the renderer starts, so that the
// software driver's threads take their first page faults while the scene loads. In a desktop
// window that clear's faults contend with the building of the UI's program instead and the
// first frame comes later; there the first frame's own clears take them. A page's canvas is
// cleared at the start as before (its driver is the browser's).
#if defined(__EMSCRIPTEN__)
constexpr bool kClearWindowAtStart = true;
#else
constexpr bool kClearWindowAtStart = false;
#endif

}  // namespace

GameWindow::GameWindow(Runtime& runtime, UiInput* ui) : runtime_(runtime), ui_(ui), painter_(atlas_) {}

std::unique_ptr<GameWindow> GameWindow::open(Runtime& runtime, UiInput* ui, const Config& config, std::string& error) {
  std::unique_ptr<GameWindow> w(new GameWindow(runtime, ui));
  w->keepStillFrames_ = config.keepStillFrames;
  w->window_ = SdlWindow::open({config.offscreen, "Ringfall", config.gles}, error);
  if (!w->window_) return nullptr;
  gl::GlRenderer::Options options;
  options.gles = w->window_->gles();
  if (config.offscreen || kClearWindowAtStart) options.drawable = w->window_->drawableSize();
  w->renderer_ = gl::GlRenderer::create(&SdlWindow::procAddress, options, error);
  if (!w->renderer_) return nullptr;
  w->events_ = std::make_unique<SdlEvents>(*w->window_, ui);
  return w;
}

GameWindow::~GameWindow() {
  detach();
  // GL objects go while the context is still there.
  renderer_.reset();
  events_.reset();
  window_.reset();
}

void GameWindow::attach() {
  if (attached_) return;
  attached_ = true;
  runtime_.addSystem(events_.get());
  runtime_.addSystem(this);
}

void GameWindow::detach() {
  if (!attached_) return;
  attached_ = false;
  runtime_.removeSystem(events_.get());
  runtime_.removeSystem(this);
}

glm::ivec2 GameWindow::drawableSize() const { return window_->drawableSize(); }

void GameWindow::render() {
  // Nothing to see while minimised.
  if (!drawing_ || events_->minimized()) return;
  const auto start = std::chrono::steady_clock::now();
  const auto sinceStart = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const auto drawn = [&] { frameCosts_.record(sinceStart()); };
  const glm::ivec2 drawable = window_->drawableSize();
  const Letterbox box = fitCanvas(drawable, UiRect::canvasSize());
  collectRenderList(runtime_, scene_);
  painter_.build(runtime_, ui_, box.scale, ui_list_);
  if (events_->takeRedrawAsked()) shown_.forget();
  // The offscreen driver shows nothing; its frames are read back instead, so they are never
  // swapped away, and every one is drawn.
  const bool offscreen = window_->offscreen();
  kept_ = !offscreen && keepStillFrames_ && shown_.matches(scene_, ui_list_, drawable, box.viewport);
  if (kept_) {
    ++framesKept_;
    return;
  }
  renderer_->draw(scene_, ui_list_, atlas_.image(), drawable, box.viewport);
  atlas_.markClean();
  ++frames_;
  // With no swap to hold the game back, each frame is waited for, or a software driver queues
  // frame after frame.
  if (offscreen) {
    renderer_->finish();
    const double ms = sinceStart();
    frameCosts_.record(ms);
    drawCosts_.record(ms);
    return;
  }
  shown_.remember(scene_, ui_list_, drawable, box.viewport);
  window_->swap();
  drawn();
  // Waiting for the frame keeps the response to a drag at one frame and the driver's queue
  // short, also where the swap does not wait for the display.
  renderer_->finish();
  drawCosts_.record(sinceStart());
}

bool GameWindow::saveScreenshot(const std::filesystem::path& path) {
  // Read back a strip of rows at a time, as the PNG takes them: the frame is never held whole.
  const glm::ivec2 size = renderer_->canvasPixels();
  constexpr int kStripRows = 64;
  const std::size_t stride = static_cast<std::size_t>(std::max(size.x, 0)) * 4;
  std::vector<std::uint8_t> strip(stride * kStripRows);
  int stripTop = 0, stripRows = 0;  // rows counted from the top
  return writePng(path, size.x, size.y, [&](int y) {
    if (y < stripTop || y >= stripTop + stripRows) {
      stripTop = y;
      stripRows = std::min(kStripRows, size.y - y);
      renderer_->readCanvasRows(size.y - y - stripRows, stripRows, strip.data());
    }
    // GL's rows run bottom to top: the strip's top row is its last.
    return strip.data() + static_cast<std::size_t>(stripRows - 1 - (y - stripTop)) * stride;
  });
}

void GameWindow::pace() {
  // A minimised window neither draws nor waits for the display: idle instead of spinning.
  if (events_->minimized()) {
    SDL_Delay(50);
    return;
  }
  // A kept frame has no swap to wait for the display: it waits here.
  if ((window_->vsync() && !kept_) || window_->offscreen()) return;
  const std::uint64_t frame = SDL_GetPerformanceFrequency() / 60;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (lastPace_ != 0 && now - lastPace_ < frame) {
    SDL_Delay(static_cast<Uint32>((frame - (now - lastPace_)) * 1000 / SDL_GetPerformanceFrequency()));
  }
  lastPace_ = SDL_GetPerformanceCounter();
}

}  // namespace engine::sdl
