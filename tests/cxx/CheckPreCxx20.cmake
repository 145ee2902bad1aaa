# cmake -DCOMPILER=<c++> -DSOURCE=<file> -DINCLUDES=<dir|dir> -P CheckPreCxx20.cmake
#
# Compiles SOURCE, which includes mirval16.hpp, as C++17 and checks that
# the build stops with exactly one error, the header's own #error.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
set(includes "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND includes "-I${dir}")
endforeach()
execute_process(COMMAND "${COMPILER}" -std=c++17 -fsyntax-only ${includes} "${SOURCE}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "mirval16.hpp compiled as C++17:\n${output}")
endif()
string(REPLACE ";" "," output "${output}")  # one list item per error
string(REGEX MATCHALL "error:[^\n]*" errors "${output}")
list(LENGTH errors count)
if(NOT count EQUAL 1 OR NOT output MATCHES "mirval16.hpp needs C\\+\\+20")
  message(FATAL_ERROR "want one error, the header's #error; the compiler said:\n${output}")
endif()
message(STATUS "C++17 stops with: ${errors}")
