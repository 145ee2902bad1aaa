# cmake -DPREFIX=<Wine prefix> [-DPROGRAM=<program.exe> [-DPROBE=<probe.exe>]
#       [-DEXPECT=<regex>]] -P RunUnderWine.cmake
#
# Runs a Windows program under Wine, in the prefix PREFIX (created on first
# use, inside the build folder) with WINEDEBUG=-all, and fails unless it
# exits with 0 and, given EXPECT, prints a match of it.  Without PROGRAM
# it only creates the prefix.
#
# Prints "SKIPPED: <reason>" (the tests' SKIP_REGULAR_EXPRESSION) when this
# machine cannot run the program: no Wine, or no Wine for its architecture,
# which PROBE, a program of the same build that needs nothing, shows.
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

# A program that needs nothing but Windows itself: when it does not run,
# Wine cannot run programs of this architecture here.
if(PROBE)
  execute_process(COMMAND "${WINE}" "${PROBE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
  if(NOT result EQUAL 0 OR NOT output MATCHES "Wine runs this architecture")
    string(STRIP "${errors}" errors)
    message("SKIPPED: Wine cannot run ${PROBE} (${result}: ${errors}); "
            "for 32-bit programs install wine32:i386 after dpkg --add-architecture i386")
    return()
  endif()
endif()

get_filename_component(directory "${PROGRAM}" DIRECTORY)
execute_process(COMMAND "${WINE}" "${PROGRAM}"
  WORKING_DIRECTORY "${directory}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
message("${output}")
if(NOT errors STREQUAL "")
  message("${errors}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed under Wine: ${result}")
endif()
if(DEFINED EXPECT AND NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} did not print the expected output: ${EXPECT}")
endif()
