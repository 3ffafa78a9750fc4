# The page's module: the game linked to WebAssembly, with its assets packed beside it, written into
# build-web/site with the page around it (docs/web.md).

set(RINGFALL_SITE_DIR "${CMAKE_SOURCE_DIR}/build-web/site" CACHE PATH "Where the finished page is written")
file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/*.cpp")
ringfall_include_root(ringfall_web app/web)
add_executable(ringfall_web ${web_sources})
target_include_directories(ringfall_web PRIVATE ${ringfall_root})
ringfall_warnings(ringfall_web)
target_link_libraries(ringfall_web PRIVATE ringfall_app platform_web)
set_target_properties(ringfall_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${RINGFALL_SITE_DIR}" OUTPUT_NAME ringfall
                                              SUFFIX ".js")

# The fonts, cut to the game's texts on the desktop side before the link (make web).
set(RINGFALL_FONT_BUNDLE "${CMAKE_SOURCE_DIR}/build-web/font_bundle/fonts" CACHE PATH "The bundled fonts")
set(thai_dictionary "${RINGFALL_WEB_PREFIX}/share/libthai/thbrk.tri")
set(web_link_options
    -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_ringfall_summary,_ringfall_back,_ringfall_visibility,_ringfall_storage_loaded,_ringfall_storage_synced
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
    -lidbfs.js
    # One option each: CMake would fold repeated --preload-file words into one.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/csv@/assets/csv"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds"
    "SHELL:--preload-file ${thai_dictionary}@/assets/libthai/thbrk.tri"
    "SHELL:--preload-file ${RINGFALL_FONT_BUNDLE}@/assets/fonts")
target_link_options(ringfall_web PRIVATE ${web_link_options})
set_property(TARGET ringfall_web APPEND PROPERTY LINK_DEPENDS "${thai_dictionary}")
