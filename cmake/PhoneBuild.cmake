# The game built as a phone builds it, on this machine (the "phone-check" preset; docs/android.md).
# The renderer compiles against the GLES 3 headers alone and the window asks for GLES 3 only. The
# desktop's OpenGL and X11 headers are shadowed by headers that stop the compile, so a file of
# ours that reaches one, directly or through another header, fails to build; the EGL headers are
# told to leave X11 out, as on a phone.

# Every header of the desktop's OpenGL, GLX, X11 and xcb folders that this machine has, and the
# usual ones by name in case a folder is missing here.
set(desktop_headers GL/gl.h GL/glcorearb.h GL/glext.h GL/glx.h GL/glu.h X11/Xlib.h xcb/xcb.h SDL2/SDL_opengl.h
                    SDL2/SDL_opengl_glext.h SDL_opengl.h SDL_opengl_glext.h)
foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  file(GLOB_RECURSE found RELATIVE "${dir}" "${dir}/GL/*.h" "${dir}/X11/*.h" "${dir}/xcb/*.h")
  list(APPEND desktop_headers ${found})
endforeach()
list(REMOVE_DUPLICATES desktop_headers)
set(desktop_root "${CMAKE_BINARY_DIR}/desktop_headers")
file(REMOVE_RECURSE "${desktop_root}")
foreach(header IN LISTS desktop_headers)
  file(WRITE "${desktop_root}/${header}" "#error \"<${header}> is a desktop header: a phone has GLES 3 and no X11\"\n")
endforeach()
include_directories(BEFORE "${desktop_root}")
add_compile_definitions(RINGFALL_GLES_ONLY EGL_NO_X11)
# Every library named on a link line stays a dependency of the result, so that the check of what
# the executables need sees all of them.
add_link_options(LINKER:--no-as-needed)

# Game code must not reach the desktop's font service either: a phone has none (its fonts come
# bundled, docs/android.md). Applied to the game's libraries once they exist.
set(game_only_root "${CMAKE_BINARY_DIR}/desktop_headers_for_game")
file(REMOVE_RECURSE "${game_only_root}")
file(WRITE "${game_only_root}/fontconfig/fontconfig.h"
     "#error \"<fontconfig/fontconfig.h> is the desktop's font service: game code reaches fonts through platform/ui/text\"\n")
