#include "platform/app/sdl/sdl_window.h"

#include <SDL2/SDL.h>
#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/rect.h"

namespace engine::sdl {
namespace {

#if defined(RINGFALL_GLES_ONLY)
// A phone build has no desktop OpenGL to try first.
constexpr bool kGlesOnly = true;
#else
constexpr bool kGlesOnly = false;
#endif

// A driver that shows nothing on a screen; accepted only when asked for by name.
bool invisibleDriver(const char* name) {
  return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

bool askedForDriver(const char* name) {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted && name && std::strcmp(wanted, name) == 0;
}

// Portrait at the canvas's shape, as tall as the usable screen allows.
glm::ivec2 defaultWindowSize() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
  const glm::vec2 canvas = UiRect::canvasSize();
  int h = static_cast<int>(static_cast<float>(usable.h) * 0.94f);
  int w = static_cast<int>(static_cast<float>(h) * canvas.x / canvas.y);
  if (w > usable.w) {
    w = usable.w;
    h = static_cast<int>(static_cast<float>(w) * canvas.y / canvas.x);
  }
  return {std::max(w, 180), std::max(h, 320)};
}

// Pins the OpenGL driver's libraries (GLVND, EGL, the DRI driver, LLVM) in memory until the
// process ends. Otherwise they are unloaded at exit while still holding memory, which the leak
// checker of a sanitizer build then reports against no module at all. A page loads no driver.
void keepGraphicsDriverLoaded() {
#if !defined(__EMSCRIPTEN__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) {
    const bool graphics = name.find("/dri/") != std::string::npos || name.find("libEGL") != std::string::npos ||
                          name.find("libGL") != std::string::npos || name.find("libglapi") != std::string::npos ||
                          name.find("libLLVM") != std::string::npos;
    if (graphics) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

void* createContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Config& config, std::string& error) {
  if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display could be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->offscreen_ = config.offscreen;
  const char* driver = SDL_GetCurrentVideoDriver();
  // With no display SDL may fall back to a driver that shows nothing: that is no window.
  if (!config.offscreen && invisibleDriver(driver) && !askedForDriver(driver)) {
    error = "no display could be opened";
    return nullptr;
  }
  // The scene is drawn straight into the window, meshes depth-tested; no multisampling, which
  // costs a software driver four times the canvas for edges that barely show at phone sizes.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  const glm::ivec2 size = config.offscreen ? glm::ivec2(UiRect::canvasSize()) : defaultWindowSize();
  const Uint32 flags = SDL_WINDOW_OPENGL | (config.offscreen ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  w->window_ =
      SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!w->window_) {
    error = std::string("no window could be made (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  if (!config.gles && !kGlesOnly) w->context_ = createContext(w->window_, false);
  if (!w->context_) {
    // Phones and some drivers offer only GLES 3, which the renderer's shaders also speak.
    w->context_ = createContext(w->window_, true);
    w->gles_ = w->context_ != nullptr;
  }
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 or GLES 3 context (") + SDL_GetError() + ")";
    return nullptr;
  }
  keepGraphicsDriverLoaded();
  w->vsync_ = !config.offscreen && SDL_GL_SetSwapInterval(1) == 0;
  if (config.offscreen) SDL_GL_SetSwapInterval(0);
  // Text input (and its on-screen keyboard) only while a field has the focus.
  SDL_StopTextInput();
  return w;
}

// The video subsystem stays up until the process ends: shutting it down unloads the GL driver,
// which drops what it still holds, and a later window (tests open many) would load it again.
SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void* SdlWindow::procAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace engine::sdl
