# cmake -DPREFIX=<Wine prefix> [-DPROGRAM=<program.exe>] [-DEXPECT=<regex>]
#       -P RunUnderWine.cmake
#
# Runs a Windows program under Wine, in the prefix PREFIX (created on first
# use, inside the build folder) with WINEDEBUG=-all, and fails unless it
# exits with 0 and, given EXPECT, prints a match of it.  Without PROGRAM
# it only creates the prefix.
#
# Prints "SKIPPED: <reason>" (the tests' SKIP_REGULAR_EXPRESSION) when this
# machine cannot run the program: no Wine, or no Wine for 32-bit programs.
# On Debian: wine wine64, and wine32:i386 after dpkg --add-architecture i386.
cmake_minimum_required(VERSION 3.25)

find_program(WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CACHE)
if(NOT WINE)
  message("SKIPPED: Wine is not installed (Debian: wine wine64 wine32:i386)")
  return()
endif()

set(ENV{WINEPREFIX} "${PREFIX}")
set(ENV{WINEDEBUG} "-all")
# No installer of Mono or Gecko when the prefix is made, no window.
set(ENV{WINEDLLOVERRIDES} "mscoree=;mshtml=;winemenubuilder.exe=d")
unset(ENV{DISPLAY})

if(NOT PROGRAM)
  string(TIMESTAMP start "%s")
  execute_process(COMMAND "${WINE}" wineboot --init
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 240)
  # wineboot returns once the prefix is written; its server may still run.
  find_program(WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine NO_CACHE)
  if(WINESERVER)
    execute_process(COMMAND "${WINESERVER}" --wait TIMEOUT 60)
  endif()
  string(TIMESTAMP end "%s")
  math(EXPR seconds "${end} - ${start}")
  if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/system.reg")
    message(FATAL_ERROR "wineboot failed (${result}):\n${output}")
  endif()
  message("Wine prefix ready in ${seconds} s: ${PREFIX}")
  return()
endif()

get_filename_component(directory "${PROGRAM}" DIRECTORY)
execute_process(COMMAND "${WINE}" "${PROGRAM}"
  WORKING_DIRECTORY "${directory}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
message("${output}")
if(NOT errors STREQUAL "")
  message("${errors}")
endif()

# The programs print their first line at once; without it Wine did not
# start the program, which for a 32-bit one means that the 32-bit half of
# Wine is missing.
if(NOT output MATCHES "started|[0-9]" AND
   errors MATCHES "wine32 is missing|[Bb]ad EXE format|could not load|not a valid|cannot execute|wine client error")
  message("SKIPPED: Wine cannot run ${PROGRAM} here (for 32-bit programs install wine32:i386)")
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed under Wine: ${result}")
endif()
if(DEFINED EXPECT AND NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} did not print the expected output: ${EXPECT}")
endif()
