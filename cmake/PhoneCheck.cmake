# The checks of the phone-shaped build (cmake/PhoneBuild.cmake), once every target exists.

# The game's libraries: no fontconfig header either.
get_target_property(game_parts game INTERFACE_LINK_LIBRARIES)
list(FILTER game_parts INCLUDE REGEX "^game_")
foreach(part IN LISTS game_parts)
  get_target_property(kind ${part} TYPE)
  if(NOT kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${part} BEFORE PRIVATE "${game_only_root}")
  endif()
endforeach()

# An executable that needs a desktop library fails the build.
set(link_checks "")
foreach(exe IN ITEMS ringfall ringfall_phone)
  list(APPEND link_checks COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DFILE=$<TARGET_FILE:${exe}> -P
       ${CMAKE_SOURCE_DIR}/cmake/phone/check_links.cmake)
endforeach()
add_custom_target(phone_link_check ALL ${link_checks} VERBATIM)
add_dependencies(phone_link_check ringfall ringfall_phone)

enable_testing()
include(${CMAKE_SOURCE_DIR}/cmake/phone/PhoneTests.cmake)
