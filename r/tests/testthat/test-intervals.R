# The table of interval names, read from the C header that every host
# reads (interval_names()), and how a name is read: in either case, spaces
# trimmed as the export of the function trims them.

test_that("every name of the table answers as its library string does in the library", {
  table <- interval_names()
  library_strings <- c("1" = "YYYY", "2" = "M", "3" = "D", "4" = "W", "5" = "Y", "6" = "WW", "7" = "Q")
  expect_setequal(names(table)[1:7], tolower(library_strings))
  s <- seq(1L, 2958465L, by = 7919L)
  for (name in names(table)) {
    string <- library_strings[[as.character(table[[name]])]]
    expect_identical(lngdatepart(name, s), reference("LNGDATEPART", s, interval = string)[, 1], label = name)
    expect_identical(lngdateadd(toupper(name), 3L, s), reference("LNGDATEADD", 3L, s, interval = string)[, 1],
                     label = name)
    expect_identical(lngdatediff(name, s, rev(s)), reference("LNGDATEDIFF", s, rev(s), interval = string)[, 1],
                     label = name)
  }
})

test_that("names are read as the exports read their strings", {
  expect_identical(lngdatepart("Month  ", 36556L), 1L)      # trailing spaces: everywhere
  expect_identical(lngdateadd("  month ", 1L, 36556L), 36585L)  # leading ones: in additions
  expect_error(lngdatepart(" month", 36556L), class = "mirval16_error")
  expect_error(lngdatepart("month\t", 36556L), class = "mirval16_error")  # only the space is trimmed
  # "y" is the day of year, not the year; "year" is the year.
  expect_identical(lngdateadd("y", 1L, 45306L), 45307L)
  expect_identical(lngdateadd("year", 1L, 45306L), 45672L)
  expect_identical(lngdatepart("w", 45306L), 2L)  # 2024-01-15, a Monday
})
