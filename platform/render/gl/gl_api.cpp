/*
 * Fills the table of entry points by asking the loader for each listed name with "gl" in front,
 * stopping at the first it cannot find.
 */
#include "platform/render/gl/gl_api.h"

namespace engine::gl {

bool load(Api& api, ProcLoader loader, const char** missing) {
#define RINGFALL_GL_LOAD(type, name)                     \
  api.name = reinterpret_cast<type>(loader("gl" #name)); \
  if (!api.name) {                                       \
    if (missing) *missing = "gl" #name;                  \
    return false;                                        \
  }
  RINGFALL_GL_FUNCTIONS(RINGFALL_GL_LOAD)
#undef RINGFALL_GL_LOAD
  return true;
}

}  // namespace engine::gl
