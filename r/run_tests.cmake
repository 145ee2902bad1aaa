# Installs the R source package TARBALL into LIBRARY (emptied first) with
# R CMD INSTALL, then runs the testthat suite TESTS against that installed
# package, in an R with PRELOAD (a sanitizer runtime) preloaded when given.
#   cmake -DR=... -DRSCRIPT=... -DTARBALL=... -DLIBRARY=... -DTESTS=... [-DPRELOAD=...] -P run_tests.cmake
file(REMOVE_RECURSE "${LIBRARY}")
file(MAKE_DIRECTORY "${LIBRARY}")
execute_process(COMMAND "${R}" CMD INSTALL --no-test-load "--library=${LIBRARY}" "${TARBALL}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "R CMD INSTALL ${TARBALL} failed:\n${output}")
endif()
if(PRELOAD)
  set(ENV{LD_PRELOAD} "${PRELOAD}")
endif()
execute_process(COMMAND "${RSCRIPT}" -e
    "library(testthat); library(mirval16, lib.loc = commandArgs(TRUE)[[1]]); test_dir(commandArgs(TRUE)[[2]], package = 'mirval16', load_package = 'installed', reporter = 'summary', stop_on_failure = TRUE, stop_on_warning = TRUE)"
    "${LIBRARY}" "${TESTS}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the tests of the R package failed")
endif()
