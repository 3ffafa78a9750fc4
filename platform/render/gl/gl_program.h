#pragma once

#include <string>

#include "platform/render/gl/gl_api.h"

namespace engine::gl {

// Compiles and links a program from shader bodies, prefixing the version line of desktop GL 3.3
// core or GLES 3.0, then `defines` (lines of `#define`, for building variants of one source) and,
// before a fragment body, the shared fragment functions.
// Returns 0 and sets `error` (with the driver's log) when it fails.
GLuint buildProgram(const Api& gl, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
                    const char* defines = "");

}  // namespace engine::gl
