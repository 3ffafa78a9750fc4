# One static library per folder: every .cpp of the folder goes in, so adding a file needs no CMake
# edit. Each library gets an include root of its own that holds links to its folder's headers
# only, so a folder sees the headers of exactly the libraries it links: an include across a layer
# that the folder does not link fails to compile.
function(ringfall_include_root name dir)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${name}")
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/${dir}" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/${dir}")
  foreach(header IN LISTS headers)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}/${header}" "${root}/${dir}/${header}" SYMBOLIC)
  endforeach()
  set(ringfall_root "${root}" PARENT_SCOPE)
  ringfall_folder(${name} ${dir})
endfunction()

# Records that target `name` is built from the sources of folder `dir`, for the link graph.
function(ringfall_folder name dir)
  set_property(GLOBAL APPEND PROPERTY RINGFALL_FOLDERS "${name}=${dir}")
endfunction()

# Writes the link graph of our targets to `file`, the one layer table of the tree: the include
# test reads it, and docs/architecture.md shows it. A line each:
#   folder TARGET DIR   TARGET is built from folder DIR
#   link TARGET DEP     TARGET's own sources compile against DEP
#   pass TARGET DEP     DEP's headers reach whatever links TARGET
# Outside libraries are left out: only targets built here carry our folders.
function(ringfall_write_link_graph file)
  get_property(folders GLOBAL PROPERTY RINGFALL_FOLDERS)
  set(lines "")
  set(queue "")
  foreach(entry IN LISTS folders)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 target)
    list(GET pair 1 dir)
    string(APPEND lines "folder ${target} ${dir}\n")
    list(APPEND queue ${target})
  endforeach()
  set(seen "")
  while(queue)
    list(POP_FRONT queue target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(kind ${target} TYPE)
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    if(kind STREQUAL "INTERFACE_LIBRARY")
      set(linked "${passed}")
    else()
      get_target_property(linked ${target} LINK_LIBRARIES)
    endif()
    foreach(relation link pass)
      if(relation STREQUAL "link")
        set(deps "${linked}")
      else()
        # A PRIVATE link of a static library is passed on as $<LINK_ONLY:...>: its objects, not
        # its headers.
        set(deps "${passed}")
      endif()
      foreach(dep IN LISTS deps)
        if(NOT TARGET "${dep}")
          continue()
        endif()
        get_target_property(imported ${dep} IMPORTED)
        get_target_property(aliased ${dep} ALIASED_TARGET)
        if(imported OR aliased)
          continue()
        endif()
        string(APPEND lines "${relation} ${target} ${dep}\n")
        list(APPEND queue ${dep})
      endforeach()
    endforeach()
  endwhile()
  file(WRITE "${file}" "${lines}")
endfunction()

function(ringfall_module name dir)
  ringfall_include_root(${name} ${dir})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${ringfall_root})
    ringfall_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ringfall_root})
  endif()
endfunction()

# ringfall_link(name [PUBLIC] a b [PRIVATE c d]): PUBLIC for what the folder's headers include,
# PRIVATE for what only its sources use. A header-only folder passes everything on.
function(ringfall_link name)
  get_target_property(kind ${name} TYPE)
  set(args ${ARGN})
  if(kind STREQUAL "INTERFACE_LIBRARY")
    list(REMOVE_ITEM args PUBLIC PRIVATE)
    target_link_libraries(${name} INTERFACE ${args})
    return()
  endif()
  list(GET args 0 first)
  if(NOT first STREQUAL "PUBLIC" AND NOT first STREQUAL "PRIVATE")
    list(PREPEND args PUBLIC)
  endif()
  target_link_libraries(${name} ${args})
endfunction()

# A test executable from the .cpp files of one tests/ folder, registered with CTest. Tests see
# the tests/ tree and the headers of what they link.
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
