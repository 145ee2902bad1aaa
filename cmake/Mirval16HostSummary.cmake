# What this build does with each host: built, or skipped and why.  Each
# host says it once at configure time,
#
#   mirval16_host_status(<host> BUILT|SKIPPED [<reason>])
#
# and mirval16_host_summary(), at the end of the top-level CMakeLists.txt,
# prints the list and writes it to <build>/hosts.txt, one host a line
# ("<host>: built" or "<host>: skipped: <reason>"), which the test command
# (scripts/run-suite) prints after the tests: a run that skipped a host is
# not the whole suite, and says so.
function(mirval16_host_status host status)
  if(status STREQUAL "BUILT")
    set(line "${host}: built")
  elseif(status STREQUAL "SKIPPED")
    string(REPLACE ";" "," reason "${ARGN}")  # one list item, whatever the reason says
    set(line "${host}: skipped: ${reason}")
  else()
    message(FATAL_ERROR "mirval16_host_status(${host}): BUILT or SKIPPED, not ${status}")
  endif()
  set_property(GLOBAL APPEND PROPERTY MIRVAL16_HOST_STATUS "${line}")
endfunction()

function(mirval16_host_summary)
  get_property(lines GLOBAL PROPERTY MIRVAL16_HOST_STATUS)
  set(text "")
  foreach(line IN LISTS lines)
    message(STATUS "  ${line}")
    string(APPEND text "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/hosts.txt" CONTENT "${text}" @ONLY)
endfunction()
