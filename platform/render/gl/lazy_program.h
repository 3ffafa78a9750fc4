#pragma once

#include <string>
#include <utility>

#include "platform/render/gl/gl_api.h"

namespace engine::gl {

// A program built the first time a frame draws with it. A software driver links each program
// and builds its code for the frame's state on first use, so a scene pays at start only for the
// programs its first frame needs (the main menu draws none of the meshes' four).
class LazyProgram {
 public:
  LazyProgram(const char* vertexBody, const char* fragmentBody, const char* defines = "")
      : vertex_(vertexBody), fragment_(fragmentBody), defines_(defines) {}
  LazyProgram(const LazyProgram&) = delete;
  LazyProgram& operator=(const LazyProgram&) = delete;

  // The program, built now if it is not yet; 0 when it fails to build (logged once, with the
  // driver's reason), and the draws that need it are then left out.
  GLuint get(const Api& gl, bool gles);
  // Builds it now; false and the reason in `error` when it fails.
  bool build(const Api& gl, bool gles, std::string& error);
  bool built() const { return program_ != 0; }
  void release(const Api& gl);
  // Another fragment body and defines for a program not built yet (a benchmark's probe).
  void rewrite(const char* fragmentBody, std::string defines) {
    fragment_ = fragmentBody;
    defines_ = std::move(defines);
  }
  const std::string& defines() const { return defines_; }

 private:
  const char* vertex_;
  const char* fragment_;
  std::string defines_;
  GLuint program_ = 0;
  bool failed_ = false;
};

}  // namespace engine::gl
