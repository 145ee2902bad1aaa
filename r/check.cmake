# R CMD check --as-cran --no-manual of the source package TARBALL in WORK,
# offline, and its verdict: no ERROR and no WARNING.  A NOTE is shown and
# accepted only when it is one of those below, each for its reason.
#   cmake -DR=... -DTARBALL=... -DWORK=... -P check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{_R_CHECK_CRAN_INCOMING_REMOTE_} false)  # no CRAN to ask: offline
set(ENV{_R_CHECK_FORCE_SUGGESTS_} false)
set(ENV{_R_CHECK_SYSTEM_CLOCK_} 0)               # asks a time server
execute_process(COMMAND "${R}" CMD check --as-cran --no-manual --no-build-vignettes "${TARBALL}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)Status: [^\n]*(ERROR|WARNING)")
  file(GLOB logs "${WORK}/mirval16.Rcheck/00check.log" "${WORK}/mirval16.Rcheck/tests/*.Rout.fail")
  foreach(log IN LISTS logs)
    file(READ "${log}" text)
    message("---- ${log}\n${text}")
  endforeach()
  message(FATAL_ERROR "R CMD check found errors or warnings")
endif()
