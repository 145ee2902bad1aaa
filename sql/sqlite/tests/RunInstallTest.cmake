# cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -DDESTINATION=<dir>
#       -DSQLITE3=<sqlite3 shell> [-DPRELOAD=<sanitizer runtime>]
#       -P RunInstallTest.cmake
#
# `cmake --install --component sqlite` into PREFIX installs mirval16.so
# into DESTINATION and nothing else, and the sqlite3 shell loads it from
# there, by the path without its suffix as docs/sqlite.md shows.
if(NOT SQLITE3)
  message("SKIPPED: no sqlite3 shell (Debian: sqlite3)")
  return()
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --component sqlite --prefix "${PREFIX}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install --component sqlite failed")
endif()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
if(NOT installed STREQUAL "${DESTINATION}/mirval16.so")
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${DESTINATION}/mirval16.so")
endif()
if(PRELOAD)
  set(ENV{LD_PRELOAD} "${PRELOAD}")  # a sanitizer build: see RunSqliteScript.cmake
endif()
# The path as an SQL string literal: a quote in it doubled.
string(REPLACE "'" "''" module_literal "${PREFIX}/${DESTINATION}/mirval16")
execute_process(COMMAND "${SQLITE3}" -batch -init /dev/null :memory:
    "SELECT load_extension('${module_literal}');"
    "SELECT LNGDATEADD('m', 1, '2000-01-31');"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output STREQUAL "\n2000-02-29\n" OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the installed extension answered '${output}' (${errors})")
endif()
message(STATUS "${PREFIX}/${DESTINATION}/mirval16.so loads and answers")
