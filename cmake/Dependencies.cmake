find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

add_library(ringfall_openal INTERFACE)
if(RINGFALL_WEB)
  # Emscripten's own OpenAL over Web Audio; the headers are in its sysroot. nlohmann-json is one
  # of the header-only libraries cmake/WebBuild.cmake brings in.
  target_link_libraries(ringfall_openal INTERFACE -lopenal)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
else()
  find_package(nlohmann_json 3 REQUIRED)
  find_package(OpenAL REQUIRED)
  find_package(GTest REQUIRED)
  find_package(benchmark)
  target_include_directories(ringfall_openal SYSTEM INTERFACE ${OPENAL_INCLUDE_DIR})
  target_link_libraries(ringfall_openal INTERFACE ${OPENAL_LIBRARY})
endif()

# glm is header-only; Debian ships it under /usr/include.
add_library(ringfall_glm INTERFACE)
target_compile_definitions(ringfall_glm INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
