/*
 * Builds a shader program on first use and remembers the outcome, so get() logs a failed build
 * once and does not try again.
 */
#include "platform/render/gl/lazy_program.h"

#include "platform/core/log.h"
#include "platform/render/gl/gl_program.h"

namespace engine::gl {

GLuint LazyProgram::get(const Api& gl, bool gles) {
  if (program_ || failed_) return program_;
  std::string error;
  if (!build(gl, gles, error)) log::error("a shader program could not be built, its draws are left out: " + error);
  return program_;
}

bool LazyProgram::build(const Api& gl, bool gles, std::string& error) {
  if (program_) return true;
  program_ = buildProgram(gl, vertex_, fragment_, gles, error, defines_.c_str());
  // build() itself checks only program_, so calling it directly after a failure compiles again.
  failed_ = program_ == 0;
  return !failed_;
}

void LazyProgram::release(const Api& gl) {
  if (program_ && gl.DeleteProgram) gl.DeleteProgram(program_);
  program_ = 0;
}

}  // namespace engine::gl
