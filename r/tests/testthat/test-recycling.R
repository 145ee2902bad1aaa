# R's recycling rules across every argument, and a vector of intervals
# element by element.

test_that("arguments recycle to the longest, as in R's arithmetic", {
  s <- c(36556L, 36585L, 36616L, 36646L)  # 2000-01-31, -02-29, -03-31, -04-30
  expect_identical(lngdateadd("m", 1:2, s), c(36585L, 36645L, 36646L, 36707L))
  expect_identical(lngdateadd(c("d", "m"), 1, s), c(36557L, 36614L, 36617L, 36676L))
  expect_identical(lngdatediff("d", 36556L, s), c(0L, 29L, 60L, 90L))
  expect_identical(lngdatediff("d", s, 36556), c(0L, -29L, -60L, -90L))
  expect_identical(lngdateserial(2000L, 1:12, 31L)[c(1, 2, 3)], c(36556L, 0L, 36616L))
  expect_identical(lngdatepart(c("yyyy", "m", "d", "y"), 36556L), c(2000L, 1L, 31L, 31L))
})

test_that("an empty argument gives an empty answer of the answer's type", {
  expect_identical(lngdateadd("m", integer(0), 36556), integer(0))
  expect_identical(lngdateadd("m", 1, as.Date(character(0))), as.Date(character(0)))
  expect_identical(lngdatediff(character(0), 1, 2), integer(0))
  expect_identical(lngyear(NULL), integer(0))
  expect_identical(nrow(longtodate(integer(0))), 0L)
})

test_that("a longer length that is no multiple of a shorter one warns, as R's arithmetic does", {
  expect_warning(answer <- lngdatediff("d", 1:3, 1:2), "not a multiple")
  expect_identical(answer, c(0L, 0L, -2L))
  expect_no_warning(lngdatediff("d", 1:4, 1:2))
})

test_that("a vector of interval names or codes works element by element", {
  names <- names(interval_names())
  codes <- unname(interval_names())
  s <- 36891L  # 2000-12-31, a Sunday: week 54
  expect_identical(lngdatepart(names, s), lngdatepart2(codes, s))
  expect_identical(lngdateadd(toupper(names), 5L, s), lngdateadd2(codes, 5L, s))
  expect_identical(lngdatediff(names, s, 36526L), lngdatediff2(codes, s, 36526L))
})

test_that("answers keep the names of the serials, as R's arithmetic keeps an operand's", {
  s <- c(a = 36556L, b = 36585L)
  expect_named(lngdateadd("m", 1, s), c("a", "b"))
  expect_named(lngdateadd("m", 1, to_date(s)), c("a", "b"))
  expect_named(lngdateadd("m", 1, as.POSIXct(to_date(s))), c("a", "b"))
  expect_named(lngdatediff("d", 36526L, s), c("a", "b"))  # the first with the answer's length
  expect_named(lngdatepart("ww", s), c("a", "b"))
  expect_named(lngyear(s), c("a", "b"))
  expect_named(to_serial(to_date(s)), c("a", "b"))
  expect_named(lngdateserial(2000L, c(jan = 1L, feb = 2L), 1L), c("jan", "feb"))
  expect_named(lngyear(c(36526L, 36527L)), NULL)
  expect_named(lngdateadd("m", 1:2, c(a = 36556L)), NULL)  # recycled: no names, as in R's arithmetic
})
