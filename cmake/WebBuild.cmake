# The game built for a phone's browser: WebAssembly and WebGL 2 through Emscripten (docs/web.md).
# Every library comes from build-web/prefix, built from Debian's source packages by `make web-libs`;
# only OpenAL is Emscripten's own, over Web Audio.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "RINGFALL_WEB needs Emscripten's toolchain: configure with the 'web' preset (emcmake)")
endif()

set(RINGFALL_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/prefix" CACHE PATH "The browser's libraries")
# Before Emscripten's sysroot, whose package files for SDL2 and others would ask for its ports.
list(PREPEND CMAKE_FIND_ROOT_PATH "${RINGFALL_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${RINGFALL_WEB_PREFIX}")
set(SDL2_DIR "${RINGFALL_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "SDL2 of the browser's libraries" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${RINGFALL_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Header-only libraries are the desktop's own Debian headers, seen through a folder of their own
# so that nothing else of /usr/include (the desktop's libc above all) comes in.
set(host_headers "${CMAKE_BINARY_DIR}/host_headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir IN ITEMS glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run tools/install_deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${host_headers}")

# WebGL 2 is GLES 3: the renderer compiles against the GLES headers alone, as on a phone. There
# are no threads in the page (no shared memory without cross-origin isolation), so work that runs
# on a worker on the desktop runs inline.
add_compile_definitions(RINGFALL_GLES_ONLY)
set(RINGFALL_BUNDLED_FONTS ON CACHE BOOL "" FORCE)
