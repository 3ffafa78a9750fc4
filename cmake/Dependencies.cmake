find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenAL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark)

add_library(ringfall_openal INTERFACE)
target_include_directories(ringfall_openal SYSTEM INTERFACE ${OPENAL_INCLUDE_DIR})
target_link_libraries(ringfall_openal INTERFACE ${OPENAL_LIBRARY})

# glm is header-only; Debian ships it under /usr/include.
add_library(ringfall_glm INTERFACE)
target_compile_definitions(ringfall_glm INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
