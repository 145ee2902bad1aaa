# cmake -DMODE=<check|write> -DABIDW=<abidw> -DABIDIFF=<abidiff>
#       -DLIBRARY=<libmirval16.so.N.M.P> -DBASELINE=<abi/libmirval16.so.N.abi>
#       -DHEADERS=<dir>|<dir>... -DSOURCE_DIR=<source tree> -DWORK=<folder>
#       -P Mirval16Abi.cmake
#
# The ABI guard of the shared library.  abidw (libabigail) writes what the
# library offers a host: the exported symbols, each export's signature and
# the layout of every type they reach (DATEREC), read from the library's
# debug information and limited to the types of the public headers
# (HEADERS).  MODE=write stores that as the baseline; MODE=check compares
# the built library with the baseline through abidiff and fails, with
# abidiff's report, on any difference: a symbol added or removed, a
# parameter or return type changed, a field of DATEREC moved, resized or
# renamed, the SONAME changed.
#
# The description leaves out what does not make the ABI: the paths of the
# build and the source tree, source locations, the architecture (so that
# the same baseline checks every 64-bit ELF target) and DT_NEEDED.
cmake_minimum_required(VERSION 3.25)

function(describe library output)
  string(REPLACE "|" ";" headers "${HEADERS}")
  set(header_options "")
  foreach(dir IN LISTS headers)
    list(APPEND header_options --headers-dir "${dir}")
  endforeach()
  execute_process(
    COMMAND "${ABIDW}" --no-corpus-path --no-comp-dir-path --no-show-locs
            --no-architecture --no-elf-needed --drop-private-types
            --exported-interfaces-only ${header_options} "${library}"
    OUTPUT_VARIABLE description ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "abidw failed (${result}) on ${library}:\n${errors}")
  endif()
  # Each translation unit is named by its path: keep it relative to the
  # source tree, so that the description is the same in every checkout.
  string(REPLACE "path='${SOURCE_DIR}/" "path='" description "${description}")
  # Without debug information abidw sees the symbols but no signature, and
  # a comparison would prove little.
  if(NOT description MATCHES "<function-decl ")
    message(FATAL_ERROR "${library} has no debug information: the ABI guard "
      "needs the library built with -g (src/CMakeLists.txt)")
  endif()
  file(WRITE "${output}" "${description}")
endfunction()

get_filename_component(baseline_name "${BASELINE}" NAME)
if(MODE STREQUAL "write")
  describe("${LIBRARY}" "${BASELINE}")
  message(STATUS "wrote ${BASELINE}")
  return()
endif()

if(NOT ABIDW OR NOT ABIDIFF)
  message("SKIPPED: abidw and abidiff are not installed (Debian: abigail-tools)")
  return()
endif()
if(NOT EXISTS "${BASELINE}")
  message(FATAL_ERROR "no ABI baseline ${BASELINE} for this SONAME.  Write it with "
    "`cmake --build <build folder> --target abi-baseline` once the new SONAME is "
    "intended (docs/packages.md, \"The ABI guard\"), and commit it.")
endif()
file(MAKE_DIRECTORY "${WORK}")
set(current "${WORK}/${baseline_name}")
describe("${LIBRARY}" "${current}")
execute_process(
  COMMAND "${ABIDIFF}" --no-architecture "${BASELINE}" "${current}"
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
# abidiff's status is a bit set: 1 error, 2 usage error, 4 the ABI
# changed, 8 the change is incompatible.
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the ABI of ${LIBRARY} differs from ${BASELINE} "
    "(abidiff status ${result}):\n${report}\n"
    "The built library's description is ${current}.  A change on purpose "
    "goes with a new SONAME (docs/packages.md, \"The ABI guard\").")
endif()
message(STATUS "${LIBRARY} has the ABI of ${BASELINE}")
