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

# mirval16_needed_libraries(<file> <objdump> <var>)
#
# Sets <var> to the shared libraries that <file> names as NEEDED in its
# dynamic section (libc.so.6 ..), as `objdump -p` lists them.
function(mirval16_needed_libraries file objdump var)
  execute_process(COMMAND "${objdump}" -p "${file}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${objdump} failed on ${file}")
  endif()
  string(REGEX MATCHALL "NEEDED +[^\n]+" entries "${headers}")
  set(libraries "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^NEEDED +" "" entry "${entry}")
    list(APPEND libraries "${entry}")
  endforeach()
  set(${var} "${libraries}" PARENT_SCOPE)
endfunction()

# mirval16_drop_sanitizer_runtimes(<var>)
#
# Removes from the list <var> the sanitizer runtimes (GCC's libasan,
# libubsan, libtsan; Clang's libclang_rt.*) that a module of a sanitizer
# build needs beside the C library: the checks of a module's NEEDED
# libraries call it in those builds only (-DSANITIZED=ON).
function(mirval16_drop_sanitizer_runtimes var)
  set(libraries ${${var}})
  list(FILTER libraries EXCLUDE REGEX "^(lib(asan|ubsan|tsan)\\.so\\.[0-9]+|libclang_rt\\..*)$")
  set(${var} "${libraries}" PARENT_SCOPE)
endfunction()
