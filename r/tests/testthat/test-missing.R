# Missing in, missing out: NA in any argument position gives NA of the
# answer's type; a Date without a serial gives no answer (NA where the
# answer is a Date, 0 where it is a count or a part); a real 0 stays 0.

d <- as.Date("2000-01-31")  # the serial 36556

test_that("NA in each argument position gives NA of the answer's type", {
  cases <- list(  # the call, its answer's NA
    list(quote(lngdateadd(NA, 1, 36556)), NA_integer_),
    list(quote(lngdateadd(NA_character_, 1, d)), as.Date(NA)),
    list(quote(lngdateadd("m", NA, 36556)), NA_integer_),
    list(quote(lngdateadd("m", NA_real_, d)), as.Date(NA)),
    list(quote(lngdateadd("m", 1, NA_integer_)), NA_integer_),
    list(quote(lngdateadd("m", 1, as.Date(NA))), as.Date(NA)),
    list(quote(lngdateadd2(NA_integer_, 1, 36556)), NA_integer_),
    list(quote(lngdateadd2(2, NA, 36556)), NA_integer_),
    list(quote(lngdateadd2(2, 1, NA_real_)), NA_integer_),
    list(quote(lngdatediff(NA_character_, 1, 2)), NA_integer_),
    list(quote(lngdatediff("d", NA, 2)), NA_integer_),
    list(quote(lngdatediff("d", 1, as.Date(NA))), NA_integer_),
    list(quote(lngdatediff2(NA, 1, 2)), NA_integer_),
    list(quote(lngdatediff2(3, 1, NA_integer_)), NA_integer_),
    list(quote(lngdatepart(NA, 36556)), NA_integer_),
    list(quote(lngdatepart("ww", NaN)), NA_integer_),
    list(quote(lngdatepart2(NA_real_, 36556)), NA_integer_),
    list(quote(lngdatepart2(6, NA)), NA_integer_),
    list(quote(lngdateserial(NA, 1, 1)), NA_integer_),
    list(quote(lngdateserial(2000, NA_integer_, 1)), NA_integer_),
    list(quote(datetolong(2000, 1, NA_real_)), NA_integer_),
    list(quote(lngyear(NA)), NA_integer_),
    list(quote(lngmonth(as.POSIXct(NA))), NA_integer_),
    list(quote(lngday(as.Date(NA))), NA_integer_),
    list(quote(to_serial(as.Date(NA))), NA_integer_),
    list(quote(to_date(NA_integer_)), as.Date(NA))
  )
  for (case in cases)
    expect_identical(eval(case[[1]]), case[[2]], label = deparse(case[[1]]))
  expect_identical(longtodate(NA), data.frame(year = NA_integer_, month = NA_integer_, day = NA_integer_,
                                              weekday = NA_integer_))
  expect_identical(lngmdyparts(NA_real_), data.frame(month = NA_integer_, day = NA_integer_,
                                                     year = NA_integer_, flag = NA_integer_))
  expect_identical(lngdateadd("m", 1, as.POSIXct(NA, tz = "UTC")), as.POSIXct(NA, tz = "UTC"))
})

test_that("NA among present elements is NA only there", {
  expect_identical(lngdateadd("m", c(1, NA, 2), d), as.Date(c("2000-02-29", NA, "2000-03-31")))
  expect_identical(lngdatediff(c("d", NA), d, d + 1), c(1L, NA))
  expect_identical(lngyear(c(36556L, NA, 0L)), c(2000L, NA, 0L))
})

test_that("a well-formed question without an answer: NA for Dates, the export's 0 for serials", {
  # 9999-12-31 plus a day lies beyond the range.
  expect_identical(lngdateadd("d", 1, as.Date("9999-12-31")), as.Date(NA))
  expect_identical(lngdateadd("d", 1, 2958465L), 0L)
  # A Date before 1899-12-31 has no serial: no answer, never the export's
  # answer for the serial 0 (0 plus a day is 1899-12-31).
  expect_identical(lngdateadd("d", 1, as.Date("1899-12-30")), as.Date(NA))
  expect_identical(lngdateadd("d", 1, 0L), 1L)
  expect_identical(lngdatediff("d", as.Date("1800-01-01"), d), 0L)
  expect_identical(lngdatediff("d", 0L, 36556L), 36556L)
  expect_identical(lngyear(as.Date("1899-12-30")), 0L)
  expect_identical(longtodate(as.Date("1899-12-30")),
                   data.frame(year = 0L, month = 0L, day = 0L, weekday = 0L))
  expect_identical(lngmdyparts(as.Date("1899-12-30")), data.frame(month = 0L, day = 0L, year = 0L, flag = -1L))
  # The same day twice is a count of 0, not a missing one.
  expect_identical(lngdatediff("m", d, d), 0L)
  expect_identical(to_date(c(0L, 1L, 9999999L, 10000000L)),
                   as.Date(c(NA, -25568, 9999999 - 25569, NA), origin = "1970-01-01"))  # 1899-12-31, 29279-01-23
})
