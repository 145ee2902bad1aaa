# For the -P scripts of the tests and of the packaging:
#
#   mirval16_run(<command> [<argument>...])
#     runs the command and fails, with the command line and all it printed,
#     unless it exits with 0; sets `output` in the caller's scope to its
#     standard output and standard error, together.

function(mirval16_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()
