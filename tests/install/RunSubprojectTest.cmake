# cmake -DSOURCE_DIR=<source tree> -DWORK=<scratch folder>
#       -DHOW=<add_subdirectory|FetchContent> -DCONSUMER=<tests/install/subproject>
#       -DGENERATOR=<generator> -DC_COMPILER=<cc> -DCXX_COMPILER=<c++>
#       [-DTOOLCHAIN_FILE=<toolchain file> -DEMULATOR=<command|arg|..>]
#       -P RunSubprojectTest.cmake
#
# Builds the consumer project CONSUMER with MIRVAL16 inside it, brought in
# by HOW: add_subdirectory of the source tree, or FetchContent of an archive
# of it made here (a file:// URL: no network).  Then checks that
#   - neither step printed a warning;
#   - the build has the library and nothing else of MIRVAL16's (no tests,
#     tool, example, hosts, install or package rules);
#   - the consumer's own library is static, as its project's default makes
#     it (MIRVAL16 builds its shared library without changing that default);
#   - the C program (mirval16::mirval16) and the C++20 program
#     (mirval16::cxx) print what they must.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Run.cmake")

set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(HOW STREQUAL "add_subdirectory")
  set(source "${SOURCE_DIR}")
else()
  # The sources as a release archive has them: no build folders, no git.
  file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
  list(REMOVE_ITEM entries build .git)
  file(MAKE_DIRECTORY "${WORK}/mirval16")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
      file(COPY "${SOURCE_DIR}/${entry}" DESTINATION "${WORK}/mirval16"
        PATTERN node_modules EXCLUDE PATTERN __pycache__ EXCLUDE)
    else()
      file(COPY "${SOURCE_DIR}/${entry}" DESTINATION "${WORK}/mirval16")
    endif()
  endforeach()
  mirval16_run("${CMAKE_COMMAND}" -E chdir "${WORK}" "${CMAKE_COMMAND}" -E tar czf mirval16.tar.gz mirval16)
  file(REMOVE_RECURSE "${WORK}/mirval16")
  set(source "file://${WORK}/mirval16.tar.gz")
endif()

set(build "${WORK}/build")
mirval16_run("${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${build}" -G "${GENERATOR}" ${toolchain}
  "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  -DCMAKE_BUILD_TYPE=Release "-DMIRVAL16_HOW=${HOW}" "-DMIRVAL16_SOURCE=${source}")
set(configure_output "${output}")
mirval16_run("${CMAKE_COMMAND}" --build "${build}")
set(build_output "${output}")
if(configure_output MATCHES "CMake (Warning|Deprecation)")
  message(FATAL_ERROR "${HOW}: the configure step warned:\n${configure_output}")
endif()
if(build_output MATCHES "[Ww]arning:")
  message(FATAL_ERROR "${HOW}: the build warned:\n${build_output}")
endif()

# Nothing of MIRVAL16's but the library: its targets are the library's.
mirval16_run("${CMAKE_COMMAND}" --build "${build}" --target help)
foreach(target mirval16-tool mirval16-demo run-demo mirval16_sqlite mirval16_postgresql mirval16_python
               calendar_test windows-sdk package install)
  if(output MATCHES "(^|\n)${target}:")
    message(FATAL_ERROR "${HOW}: the consumer's build has MIRVAL16's target ${target}")
  endif()
endforeach()
if(NOT output MATCHES "(^|\n)mirval16:")
  message(FATAL_ERROR "${HOW}: no target mirval16 in the consumer's build:\n${output}")
endif()
if(EXISTS "${build}/CTestTestfile.cmake" OR EXISTS "${build}/mirval16/CTestTestfile.cmake"
   OR EXISTS "${build}/_deps/mirval16-build/CTestTestfile.cmake")
  message(FATAL_ERROR "${HOW}: MIRVAL16 registered tests in the consumer's build")
endif()
if(NOT EXISTS "${build}/libown_part.a")
  message(FATAL_ERROR "${HOW}: the consumer's own library is not libown_part.a: "
    "MIRVAL16 changed the project's BUILD_SHARED_LIBS")
endif()

set(expected "2000-02-29 -> 36585 -> 2000-02-29 weekday 3 flag -1")
set(expected_cxx "2000-02-29 -> 36585 -> 2000-02-29 weekday 3, 2000-01-31 + 1 month is it")
foreach(program expect IN ZIP_LISTS "consumer;consumer_cxx20" "expected;expected_cxx")
  mirval16_run(${emulator} "${build}/${program}")
  string(STRIP "${output}" output)
  if(NOT output STREQUAL "${${expect}}")
    message(FATAL_ERROR "${HOW}, ${program}: printed\n  ${output}\nand not\n  ${${expect}}")
  endif()
  message(STATUS "${HOW}, ${program}: ${output}")
endforeach()
