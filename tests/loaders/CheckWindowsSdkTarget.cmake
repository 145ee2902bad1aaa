# cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -DC_COMPILER=<cc> -DCXX_COMPILER=<c++>
#       -DGENERATOR=<generator> -DMAKE_PROGRAM=<ninja> -DGTEST_DIR=<GTest's CMake folder>
#       -P CheckWindowsSdkTarget.cmake
#
# For each way in which a build cannot make the Windows SDK zip, a scratch
# build configured that way answers `cmake --build --target windows-sdk`
# with a failure that says what to install or switch on.  "No MinGW-w64"
# is a machine without them: programs are searched for in no system folder
# (the compilers and the build tool are given), so that none is found.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Run.cmake")

set(common -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
  "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  -DMIRVAL16_BUILD_SQL=OFF -DMIRVAL16_BUILD_PYTHON=OFF -DMIRVAL16_BUILD_EXAMPLES=OFF)
# (Options separated by spaces: a list inside a list element would split it.)
set(bare "-DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF")
string(APPEND bare " -DGTest_DIR=${GTEST_DIR}")
# case|configure options|what the message must say
set(cases
  "no-mingw|${bare}|g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix"
  "windows-off|-DMIRVAL16_WINDOWS_TESTS=OFF|-DMIRVAL16_WINDOWS_TESTS=ON"
  "tests-off|-DMIRVAL16_BUILD_TESTS=OFF|-DMIRVAL16_BUILD_TESTS=ON")
file(REMOVE_RECURSE "${WORK}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields -1 expected)
  list(GET fields 1 options)
  separate_arguments(options UNIX_COMMAND "${options}")
  set(build "${WORK}/${name}")
  mirval16_run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" ${common} ${options})
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target windows-sdk
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${name}: --target windows-sdk succeeded:\n${output}")
  endif()
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1 OR output MATCHES "unknown target")
    message(FATAL_ERROR "${name}: --target windows-sdk does not say '${expected}':\n${output}")
  endif()
  string(REGEX MATCH "windows-sdk: [^\n]*" said "${output}")
  message(STATUS "${name}: ${said}")
endforeach()
