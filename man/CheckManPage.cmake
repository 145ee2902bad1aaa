# cmake -DPAGE=<page> -DVERSION=<version> [-DMAN=<man>] [-DGROFF=<groff>] -P CheckManPage.cmake
#
# Renders a manual page as a reader's man does, 80 columns wide in UTF-8,
# with every warning of groff on, and fails on any warning or error, or
# when the page does not show the version.
# Without man-db it renders with groff itself; without either the test is
# skipped.
cmake_minimum_required(VERSION 3.25)

if(MAN)
  set(ENV{MANWIDTH} 80)
  set(command "${MAN}" --warnings=all -E UTF-8 -l "${PAGE}")
elseif(GROFF)
  set(command "${GROFF}" -ww -t -man -Tutf8 -P-cbou "${PAGE}")
else()
  message("SKIPPED: neither man nor groff is installed (Debian: man-db groff)")
  return()
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result
  OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
list(JOIN command " " shown)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${shown} (exit status ${result}):\n${warnings}")
endif()
if(NOT page MATCHES "NAME")
  message(FATAL_ERROR "${shown} rendered no NAME section:\n${page}")
endif()
# The footer names the one version of project(), as --version does.
string(FIND "${page}" "MIRVAL16 ${VERSION}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${shown} does not show the version MIRVAL16 ${VERSION}:\n${page}")
endif()
string(LENGTH "${page}" length)
message(STATUS "${shown}: ${length} bytes, no warning")
