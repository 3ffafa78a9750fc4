// The floor under the game's first frame: an SDL window with the game's attributes and a GL 3.3
// context, one clear and one swap, timed from the start of the process. Prints {"first_frame_ms": N}.
// Run as the game's screenshot runs are: SDL_VIDEODRIVER=offscreen build/bench/bare_first_frame
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/core/process_clock.h"

namespace {

constexpr unsigned kColorBufferBit = 0x00004000;
using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
using Finish = void (*)();

}  // namespace

int main() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  const int w = offscreen ? 1080 : 540;
  const int h = offscreen ? 1920 : 960;
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  clearColor(0.1f, 0.2f, 0.3f, 1.0f);
  clear(kColorBufferBit);
  SDL_GL_SwapWindow(window);
  finish();
  std::printf("{\"first_frame_ms\":%.1f}\n", engine::msSinceProcessStart());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
