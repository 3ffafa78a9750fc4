#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::sdl {

// The game's window with its OpenGL context: portrait, resizable, as tall as the screen allows.
// In offscreen mode it goes through SDL's offscreen video driver (EGL, no display needed) and is
// exactly the canvas's size.
class SdlWindow {
 public:
  struct Config {
    bool offscreen = false;
    std::string title = "Ringfall";
    // Ask for GLES 3 straight away, as on a phone (otherwise only when GL 3.3 core fails).
    bool gles = false;
  };

  // Null when no window can be made; `error` then says why in one line.
  static std::unique_ptr<SdlWindow> open(const Config& config, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  bool gles() const { return gles_; }
  bool offscreen() const { return offscreen_; }
  bool vsync() const { return vsync_; }
  void swap();
  // The loader for the context's OpenGL entry points.
  static void* procAddress(const char* name);

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool offscreen_ = false;
  bool vsync_ = false;
};

}  // namespace engine::sdl
