# mirval16_dynamic_symbols(<library> <nm> <--defined-only|--undefined-only> <var>)
#
# Sets <var> to the names in the dynamic symbol table of <library>, as
# `nm -D` lists them, without their version suffixes (name@VERSION).
function(mirval16_dynamic_symbols library nm which var)
  execute_process(
    COMMAND "${nm}" -D ${which} --format=posix "${library}"
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${nm} failed on ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ @]+)")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()
