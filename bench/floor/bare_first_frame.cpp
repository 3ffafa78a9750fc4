// The floor under the game's drawing: an SDL window with the game's attributes and size and a GL
// 3.3 context that only clears and swaps. Timed as the game times itself: the first frame from
// the start of the process, each later frame from its clear to the return of its swap, and the
// peak memory of the process at the end. Prints
//   {"first_frame_ms":N,"frame_ms":{"median":N,"p99":N},"peak_rss_mb":N}
// Run as the game's runs are: SDL_VIDEODRIVER=offscreen build/bench/bare_first_frame (a
// screenshot run's floor), or on a display with --frames N (a windowed run's, default 300).
// --samples N asks for an N-times multisampled window. --shaded adds the game's 24-bit depth
// buffer and draws one full-screen triangle a frame through a small program: the floor of any
// shaded frame, which pays for the driver's shader compiler where a bare clear never starts it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "platform/core/frame_cost_tally.h"
#include "platform/core/process_clock.h"

namespace {

using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
using Finish = void (*)();

template <typename Function>
Function glFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// A full-screen triangle made in the vertex shader, shaded by a gradient with a little light.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.5, 1.0);
})";
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vec3(vUv - 0.5, 1.0));
  float light = max(dot(n, normalize(vec3(0.3, 0.6, 0.7))), 0.0);
  fragColor = vec4(mix(vec3(0.2, 0.3, 0.6), vec3(0.9, 0.6, 0.4), vUv.y) * (0.4 + 0.6 * light), 1.0);
})";

// The program and its empty vertex array; false when the driver refuses it.
bool startShading() {
  const auto createShader = glFunction<PFNGLCREATESHADERPROC>("glCreateShader");
  const auto shaderSource = glFunction<PFNGLSHADERSOURCEPROC>("glShaderSource");
  const auto compileShader = glFunction<PFNGLCOMPILESHADERPROC>("glCompileShader");
  const auto createProgram = glFunction<PFNGLCREATEPROGRAMPROC>("glCreateProgram");
  const auto attachShader = glFunction<PFNGLATTACHSHADERPROC>("glAttachShader");
  const auto linkProgram = glFunction<PFNGLLINKPROGRAMPROC>("glLinkProgram");
  const auto getProgramiv = glFunction<PFNGLGETPROGRAMIVPROC>("glGetProgramiv");
  const auto useProgram = glFunction<PFNGLUSEPROGRAMPROC>("glUseProgram");
  const auto genVertexArrays = glFunction<PFNGLGENVERTEXARRAYSPROC>("glGenVertexArrays");
  const auto bindVertexArray = glFunction<PFNGLBINDVERTEXARRAYPROC>("glBindVertexArray");
  const auto enable = glFunction<void (*)(unsigned)>("glEnable");
  const GLuint program = createProgram();
  for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
    const GLuint shader = createShader(type);
    shaderSource(shader, 1, &source, nullptr);
    compileShader(shader);
    attachShader(program, shader);
  }
  linkProgram(program);
  GLint linked = 0;
  getProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) return false;
  useProgram(program);
  GLuint vertexArray = 0;
  genVertexArrays(1, &vertexArray);
  bindVertexArray(vertexArray);
  enable(GL_DEPTH_TEST);
  return true;
}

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
  bool shaded = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--shaded") == 0) shaded = true;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--samples") == 0) samples = std::atoi(argv[i + 1]);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, shaded ? 24 : 0);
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
  const auto clearColor = glFunction<ClearColor>("glClearColor");
  const auto clear = glFunction<Clear>("glClear");
  const auto finish = glFunction<Finish>("glFinish");
  const auto drawArrays = glFunction<void (*)(unsigned, int, int)>("glDrawArrays");
  if (shaded && !startShading()) {
    std::fprintf(stderr, "bare_first_frame: the shaded floor's program did not link\n");
    return 1;
  }
  const unsigned clearBits = shaded ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
  const auto drawFrame = [&] {
    clear(clearBits);
    if (shaded) drawArrays(GL_TRIANGLES, 0, 3);
  };
  clearColor(0.1f, 0.2f, 0.3f, 1.0f);
  drawFrame();
  SDL_GL_SwapWindow(window);
  finish();
  const double firstFrameMs = engine::msSinceProcessStart();

  engine::FrameCostTally costs;
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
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
