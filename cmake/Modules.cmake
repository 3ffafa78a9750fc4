# One static library per folder: every .cpp of the folder (tests and benchmarks excluded) goes in,
# so adding a file needs no CMake edit.
function(ringfall_module name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    ringfall_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

function(ringfall_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# A test executable from the .cpp files of one tests/ folder, registered with CTest.
function(ringfall_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  add_executable(${name} ${sources})
  ringfall_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} ringfall_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;RINGFALL_EXE=${CMAKE_BINARY_DIR}/ringfall"
    DISCOVERY_TIMEOUT 60)
endfunction()
