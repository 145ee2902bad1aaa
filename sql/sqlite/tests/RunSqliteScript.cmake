# cmake -DSQLITE3=<sqlite3 shell> -DEXTENSION=<mirval16.so> -DSCRIPT=<script.sql>
#       -DEXPECTED=<script.expected> [-DGENERATOR=<command>] [-DNAMES=<program>] -DWORK=<folder>
#       [-DPRELOAD=<sanitizer runtime>] -P RunSqliteScript.cmake
#
# Runs SCRIPT through the sqlite3 shell on an in-memory database, with
# mirval16.so loaded as a user loads it (`.load`), and fails unless what
# the shell writes, standard output and standard error in the order
# written, is EXPECTED line for line.  With GENERATOR, a command whose
# words are separated by |, the SQL that it prints runs first (the table
# of the exports' answers).  With
# NAMES, the table interval_names(name, library) holds what
# `<program> --interval-names` prints (the reference program: the names
# every host shares, with their library strings).  Without
# a shell it reports itself skipped.  With PRELOAD (a sanitizer build) the
# shell runs with that runtime preloaded, and a sanitizer report, which
# goes to standard error, makes the output differ.
if(NOT SQLITE3)
  message("SKIPPED: no sqlite3 shell (Debian: sqlite3)")
  return()
endif()
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${SCRIPT}" NAME_WE)
set(output "${WORK}/${name}.output")

# -init: no ~/.sqliterc; -batch: no prompts.  The extension is loaded and
# the generated SQL read by -cmd, before the script, so that the line
# numbers in the shell's messages are those of the script.  The paths are
# quoted, since the shell splits a dot-command's arguments at spaces; in
# single quotes it takes every character as it is but the quote itself.
foreach(path IN ITEMS "${EXTENSION}" "${WORK}")
  if(path MATCHES "'")
    message(FATAL_ERROR "the sqlite3 shell cannot be given a path with a quote: ${path}")
  endif()
endforeach()
set(commands -cmd ".load '${EXTENSION}'")
if(GENERATOR)
  set(generated "${WORK}/${name}.generated.sql")
  string(REPLACE "|" ";" generator "${GENERATOR}")
  execute_process(COMMAND ${generator} OUTPUT_FILE "${generated}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
  endif()
  list(APPEND commands -cmd ".read '${generated}'")
endif()
if(NAMES)
  set(names "${WORK}/${name}.interval_names.tsv")
  execute_process(COMMAND "${NAMES}" --interval-names OUTPUT_FILE "${names}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NAMES} --interval-names failed: ${result}")
  endif()
  list(APPEND commands -cmd "CREATE TABLE interval_names(name TEXT, library TEXT);"
       -cmd ".mode tabs" -cmd ".import '${names}' interval_names" -cmd ".mode list")
endif()
if(PRELOAD)
  set(ENV{LD_PRELOAD} "${PRELOAD}")
endif()
execute_process(COMMAND "${SQLITE3}" -batch -init /dev/null ${commands} :memory:
  INPUT_FILE "${SCRIPT}" OUTPUT_FILE "${output}" ERROR_FILE "${output}"
  RESULT_VARIABLE result)
file(READ "${output}" actual)
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u "${EXPECTED}" "${output}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${SCRIPT}: the output differs from ${EXPECTED} (exit status ${result}):\n${difference}")
endif()
message(STATUS "${SCRIPT}: as expected")
