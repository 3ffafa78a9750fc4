# The phone's entry, run: it draws a frame through GLES 3 on SDL's offscreen driver (EGL, no
# display) and links no desktop library.
add_test(NAME PhoneEntry.LinksNoDesktopLibrary
         COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DFILE=$<TARGET_FILE:ringfall_phone> -P
                 ${CMAKE_SOURCE_DIR}/cmake/phone/check_links.cmake)
add_test(NAME PhoneEntry.DrawsAFrameThroughGles3
         COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:ringfall_phone> -DWORK=${CMAKE_BINARY_DIR}/phone_entry_run -P
                 ${CMAKE_SOURCE_DIR}/cmake/phone/run_phone_entry.cmake)
set_tests_properties(PhoneEntry.DrawsAFrameThroughGles3
                     PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
