# Our own code builds with strict warnings as errors; third-party headers come in as SYSTEM.
function(ringfall_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
