// The floor under the game's drawing: an SDL window with the game's attributes and size and a GL
// 3.3 context that only clears and swaps. Timed as the game times itself: the first frame from
// the start of the process, each later frame from its clear to the return of its swap, and the
// peak memory of the process at the end. Prints
//   {"first_frame_ms":N,"frame_ms":{"median":N,"p99":N},"peak_rss_mb":N}
// Run as the game's runs are: SDL_VIDEODRIVER=offscreen build/bench/bare_first_frame (a
// screenshot run's floor), or on a display with --frames N (a windowed run's, default 300).
// --samples N asks for an N-times multisampled window.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/frame_cost_tally.h"
#include "platform/core/process_clock.h"

namespace {

constexpr unsigned kColorBufferBit = 0x00004000;
using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
using Finish = void (*)();

// The game's window: the canvas's 1080x1920 offscreen, else portrait at 94% of the usable height.
SDL_Point windowSize(bool offscreen) {
  if (offscreen) return {1080, 1920};
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
  int h = static_cast<int>(static_cast<float>(usable.h) * 0.94f);
  int w = static_cast<int>(static_cast<float>(h) * 1080.0f / 1920.0f);
  if (w > usable.w) {
    w = usable.w;
    h = static_cast<int>(static_cast<float>(w) * 1920.0f / 1080.0f);
  }
  return {w, h};
}

double peakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
  int frames = offscreen ? 0 : 300;
  int samples = 0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--samples") == 0) samples = std::atoi(argv[i + 1]);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  const SDL_Point size = windowSize(offscreen);
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  // As the game: paced by the display where it can be, never offscreen.
  SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  clearColor(0.1f, 0.2f, 0.3f, 1.0f);
  clear(kColorBufferBit);
  SDL_GL_SwapWindow(window);
  finish();
  const double firstFrameMs = engine::msSinceProcessStart();

  engine::FrameCostTally costs;
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const auto start = std::chrono::steady_clock::now();
    clear(kColorBufferBit);
    SDL_GL_SwapWindow(window);
    costs.record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    finish();
  }
  std::printf("{\"first_frame_ms\":%.1f", firstFrameMs);
  if (costs.count() > 0)
    std::printf(",\"frame_ms\":{\"median\":%.3f,\"p99\":%.3f}", costs.percentile(0.5), costs.percentile(0.99));
  std::printf(",\"peak_rss_mb\":%.1f}\n", peakRssMb());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
