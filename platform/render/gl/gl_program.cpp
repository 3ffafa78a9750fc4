/*
 * Turns shader text into a linked GL program: each stage is compiled from four strings that GL
 * joins in order, then the two are linked. A failure at either step deletes what was made so far,
 * puts the driver's log in the error string and returns 0, so the caller owns a program only when
 * it linked.
 */
#include "platform/render/gl/gl_program.h"

#include <algorithm>
#include <vector>

#include "platform/render/gl/shader_sources.h"

namespace engine::gl {
namespace {

GLuint compile(const Api& gl, GLenum kind, const char* body, bool gles, const char* defines, std::string& error) {
  const char* header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  const char* common = kind == GL_FRAGMENT_SHADER ? shaders::kFragmentCommon : "";
  // GLSL wants the version line before any other code, and the defines must precede whatever tests
  // them.
  const char* sources[] = {header, defines, common, body};
  GLuint shader = gl.CreateShader(kind);
  gl.ShaderSource(shader, 4, sources, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One byte at least, zero-filled, so that a reported length of 0 still leaves a terminated
    // string to read.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    gl.GetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint buildProgram(const Api& gl, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
                    const char* defines) {
  GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexBody, gles, defines, error);
  if (!vs) return 0;
  GLuint fs = compile(gl, GL_FRAGMENT_SHADER, fragmentBody, gles, defines, error);
  if (!fs) {
    gl.DeleteShader(vs);
    return 0;
  }
  GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vs);
  gl.AttachShader(program, fs);
  gl.LinkProgram(program);
  // GL keeps an attached shader alive until its program goes, so from here only the program needs
  // deleting.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    gl.GetProgramInfoLog(program, length, nullptr, log.data());
    error = std::string("link: ") + log.data();
    gl.DeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine::gl
