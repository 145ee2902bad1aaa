# cmake -DMODULE=<mirval16.so> -DNM=<nm> -DOBJDUMP=<objdump> [-DSANITIZED=ON]
#       -P CheckModule.cmake
#
# Fails unless the module exports exactly its entry point,
# sqlite3_mirval_init (no export of the library it links in, no C++
# runtime), and needs no shared library but the C library: not
# libmirval16.so, not libstdc++, not even libsqlite3, whose routines
# SQLite hands to the entry point (with SANITIZED, a sanitizer build, but
# its sanitizer runtimes).
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/DynamicSymbols.cmake")
mirval16_dynamic_symbols("${MODULE}" "${NM}" --defined-only exported)
if(NOT exported STREQUAL "sqlite3_mirval_init")
  message(FATAL_ERROR "${MODULE} exports ${exported}, not just sqlite3_mirval_init")
endif()
mirval16_needed_libraries("${MODULE}" "${OBJDUMP}" needed)
if(SANITIZED)
  mirval16_drop_sanitizer_runtimes(needed)
endif()
if(NOT needed STREQUAL "libc.so.6")
  message(FATAL_ERROR "${MODULE} needs ${needed}, not only libc.so.6")
endif()
message(STATUS "${MODULE} exports sqlite3_mirval_init only and needs libc.so.6 only")
