# The package as a whole: its version is the library's, and its table of
# interval names is the one every host reads (hosts/interval_names.h, as
# the reference program prints it), in the same order.

test_that("the package's version is the version of the library compiled into it", {
  expect_identical(as.character(packageVersion("mirval16")), library_version())
})

test_that("interval_names() is the shared table, name for name and in order", {
  program <- reference_program()
  lines <- system2(program, "--interval-names", stdout = TRUE)
  fields <- strsplit(lines, "\t", fixed = TRUE)
  names <- vapply(fields, `[[`, "", 1L)
  strings <- vapply(fields, `[[`, "", 2L)
  table <- interval_names()
  expect_identical(names(table), names)
  # Each name's code is the code of its library string.
  codes <- c(YYYY = 1L, M = 2L, D = 3L, W = 4L, Y = 5L, WW = 6L, Q = 7L)
  expect_identical(unname(table), unname(codes[strings]))
})
