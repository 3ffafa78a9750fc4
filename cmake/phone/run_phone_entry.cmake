# cmake -DEXE=ringfall_phone -DWORK=folder -P run_phone_entry.cmake
# Runs the phone's entry for a screenshot of the main menu (SDL's offscreen driver: EGL and no
# display) and fails unless it drew through a GLES 3 context and wrote its picture.
if(NOT EXE OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DEXE=ringfall_phone -DWORK=folder -P run_phone_entry.cmake")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(picture "${WORK}/main_menu.png")
execute_process(
  COMMAND ${EXE} --scene MainScene --frames 3 --screenshot ${picture} --data-dir ${WORK}/data
  OUTPUT_VARIABLE summary
  ERROR_VARIABLE log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the phone's entry ended with ${status}:\n${log}")
endif()
string(JSON renderer ERROR_VARIABLE missing GET "${summary}" renderer)
if(missing)
  message(FATAL_ERROR "no renderer in the summary (${missing}):\n${summary}\n${log}")
endif()
if(NOT renderer MATCHES "OpenGL ES 3\\.")
  message(FATAL_ERROR "the phone's entry drew through '${renderer}', not GLES 3")
endif()
if(NOT EXISTS "${picture}")
  message(FATAL_ERROR "the phone's entry wrote no picture:\n${log}")
endif()
file(SIZE "${picture}" bytes)
message(STATUS "drew through ${renderer}; ${bytes} bytes of picture")
