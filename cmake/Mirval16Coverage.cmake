# The coverage build (preset `coverage`, MIRVAL16_COVERAGE=ON): the whole
# suite built with gcov's counters, the Python package's tests under
# coverage.py, and two tests around the rest:
#   coverage.reset   first: removes the counts of an earlier run, so that
#                    the table is this run's alone;
#   coverage.report  last: prints lines and branches covered per folder
#                    (tests/coverage/report.py) and fails below a folder's
#                    floor (tests/coverage/floors.json).
# Every other test requires the fixture `coverage` whose setup and cleanup
# these two are: CTest runs them before and after all others.
#
# mirval16_coverage_python_command(<out>) gives the start of a command that
# runs a Python module under coverage.py in this build (empty in any
# other), to put before `-m pytest`.
option(MIRVAL16_COVERAGE "Count lines and branches covered by the suite (the preset coverage sets it)" OFF)

set(MIRVAL16_COVERAGE_PYTHON_DATA "${PROJECT_BINARY_DIR}/coverage/python/.coverage")
# Where processes that may not write the build tree's count files (the
# PostgreSQL server's, which runs as another user) write theirs, by gcov's
# GCOV_PREFIX: each under the absolute path of the file it stands for.
set(MIRVAL16_COVERAGE_PREFIX "${PROJECT_BINARY_DIR}/coverage/prefix")

function(mirval16_coverage_python_command out)
  if(MIRVAL16_COVERAGE)
    set(${out} -m coverage run --parallel-mode --branch
      "--data-file=${MIRVAL16_COVERAGE_PYTHON_DATA}"
      "--source=${PROJECT_BINARY_DIR}/python/mirval16" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Tests that GoogleTest's discovery adds at test time get the fixture
# through the properties that gtest_discover_tests gives them.
if(MIRVAL16_COVERAGE)
  macro(mirval16_coverage_discovery)
    function(gtest_discover_tests target)
      cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
      _gtest_discover_tests(${target} ${arg_UNPARSED_ARGUMENTS}
        PROPERTIES ${arg_PROPERTIES} FIXTURES_REQUIRED coverage)
    endfunction()
  endmacro()
else()
  macro(mirval16_coverage_discovery)
  endmacro()
endif()

# The names of the tests added with add_test in directory and below it.
function(mirval16_coverage_collect directory out)
  get_property(tests DIRECTORY "${directory}" PROPERTY TESTS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    mirval16_coverage_collect("${subdirectory}" more)
    list(APPEND tests ${more})
  endforeach()
  set(${out} "${tests}" PARENT_SCOPE)
endfunction()

# Called at the end of the top-level CMakeLists.txt, once every test is
# added.
function(mirval16_coverage_tests)
  if(NOT MIRVAL16_COVERAGE OR NOT MIRVAL16_BUILD_TESTS)
    return()
  endif()
  find_program(MIRVAL16_LCOV lcov DOC "lcov, which reads gcov's counts for the coverage table")
  find_program(MIRVAL16_COVERAGE_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH
    DOC "the interpreter that runs tests/coverage/report.py")
  if(NOT MIRVAL16_LCOV)
    mirval16_add_skipped_tests("lcov not found (Debian: lcov)" coverage.report LABELS coverage)
    return()
  endif()
  set(python_arguments "")
  if(TARGET mirval16_python)
    get_filename_component(python_folder "${MIRVAL16_COVERAGE_PYTHON_DATA}" DIRECTORY)
    file(MAKE_DIRECTORY "${python_folder}")
    set(python_arguments --python "${MIRVAL16_COVERAGE_PYTHON_DATA}" "${PROJECT_BINARY_DIR}/python/mirval16")
  endif()
  add_test(NAME coverage.report
    COMMAND "${MIRVAL16_COVERAGE_PYTHON}" "${PROJECT_SOURCE_DIR}/tests/coverage/report.py"
      --source "${PROJECT_SOURCE_DIR}" --floors "${PROJECT_SOURCE_DIR}/tests/coverage/floors.json"
      --table "${PROJECT_BINARY_DIR}/coverage/table.txt" --gcov "${PROJECT_BINARY_DIR}"
      ${python_arguments})
  # After every other test: those that GoogleTest discovers require the
  # fixture whose cleanup this is, and it depends on all the rest.
  mirval16_coverage_collect("${PROJECT_SOURCE_DIR}" tests)
  list(REMOVE_ITEM tests coverage.report)
  set_tests_properties(coverage.report PROPERTIES
    FIXTURES_CLEANUP coverage DEPENDS "${tests}" LABELS coverage)
endfunction()
