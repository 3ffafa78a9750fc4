# cmake -DREADELF=readelf -DFILE=executable -P check_links.cmake
# Fails when the executable itself needs a desktop library: desktop OpenGL (libGL, libGLX,
# libOpenGL, GLU, GLEW), X11 and its extensions, xcb, or a desktop compositor's (Wayland,
# libdecor). The libraries it needs are listed either way. What they need in turn is the
# business of the platform they come from: Debian's SDL needs X11, the phone's SDL does not.
if(NOT READELF OR NOT FILE)
  message(FATAL_ERROR "usage: cmake -DREADELF=readelf -DFILE=executable -P check_links.cmake")
endif()
execute_process(
  COMMAND ${READELF} --dynamic --wide ${FILE}
  OUTPUT_VARIABLE dynamic
  ERROR_VARIABLE problem
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${FILE}: ${problem}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${dynamic}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
  list(APPEND needed "${name}")
endforeach()
if(NOT needed)
  message(FATAL_ERROR "${FILE} needs no shared library at all: not a dynamic executable?")
endif()
set(desktop "")
foreach(name IN LISTS needed)
  if(name MATCHES "^lib(GL|GLX|OpenGL|GLU|GLEW[A-Za-z]*|X11|X11-xcb|X[a-z0-9]+|xcb|xcb-[a-z0-9-]+|wayland-[a-z]+|decor-0)\\.so")
    list(APPEND desktop "${name}")
  endif()
endforeach()
list(JOIN needed ", " needed_text)
get_filename_component(exe_name "${FILE}" NAME)
if(desktop)
  list(JOIN desktop ", " desktop_text)
  message(FATAL_ERROR "${exe_name} links desktop libraries: ${desktop_text} (it needs: ${needed_text})")
endif()
message(STATUS "${exe_name} needs no desktop library; it needs: ${needed_text}")
