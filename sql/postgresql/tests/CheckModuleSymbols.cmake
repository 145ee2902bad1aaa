# cmake -DMODULE=<mirval16.so> -DSCRIPT=<mirval16--1.0.sql> -DDEF=<MIRVAL16.def>
#       -DNM=<nm> -DOBJDUMP=<objdump> [-DSANITIZED=ON] -P CheckModuleSymbols.cmake
#
# Fails unless the PostgreSQL module
# - defines as dynamic symbols exactly Pg_magic_func and, for each C symbol
#   that the install script binds a SQL function to, that symbol and its
#   info record pg_finfo_<symbol>: no export of the library, which stays
#   inside the module (linked in, bound locally);
# - leaves none of the library's exports undefined (it does not call
#   libmirval16.so) and needs no shared library but the C library's (and,
#   with SANITIZED, its sanitizer runtime).
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/DynamicSymbols.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/Mirval16Exports.cmake")

file(STRINGS "${SCRIPT}" bindings REGEX "AS 'MODULE_PATHNAME', '[a-z0-9_]+'")
set(expected Pg_magic_func)
foreach(line IN LISTS bindings)
  string(REGEX MATCH "'([a-z0-9_]+)'$" symbol "${line}")
  list(APPEND expected "${CMAKE_MATCH_1}" "pg_finfo_${CMAKE_MATCH_1}")
endforeach()
list(LENGTH bindings function_count)
if(function_count LESS 21)
  message(FATAL_ERROR "${SCRIPT} binds ${function_count} functions, not the 21 expected")
endif()

mirval16_dynamic_symbols("${MODULE}" "${NM}" --defined-only defined)
list(SORT expected)
list(SORT defined)
if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "${MODULE} defines: ${defined}\nexpected: ${expected}")
endif()

mirval16_read_def("${DEF}" exports ordinals)
mirval16_dynamic_symbols("${MODULE}" "${NM}" --undefined-only undefined)
foreach(name IN LISTS exports)
  if(name IN_LIST undefined)
    message(FATAL_ERROR "${MODULE} calls ${name} from outside: the library is not linked in")
  endif()
endforeach()

mirval16_needed_libraries("${MODULE}" "${OBJDUMP}" needed)
if(SANITIZED)
  mirval16_drop_sanitizer_runtimes(needed)
endif()
foreach(entry IN LISTS needed)
  if(NOT entry MATCHES "^(libc|libm)\\.so\\.[0-9]+$")
    message(FATAL_ERROR "${MODULE} needs ${entry}; it should need nothing but the C library")
  endif()
endforeach()
message(STATUS "${MODULE}: ${function_count} SQL functions, the library linked in; ${needed}")
