# Dates and date-times: a Date in gives a Date out where the export
# answers a serial; a POSIXct is read as its local date in its time zone,
# keeps its time of day in additions, and its parts and differences are
# those of that date.

test_that("Dates round trip through serials over the whole range", {
  serials <- 1:2958465
  dates <- to_date(serials)
  expect_identical(format(dates[c(1, 2, 60, 61, 36526, 2958465)]),
                   c("1899-12-31", "1900-01-01", "1900-02-28", "1900-03-01", "2000-01-01", "9999-12-31"))
  expect_identical(to_serial(dates), serials)
  expect_identical(lngdateadd("d", 1, dates[-2958465]), dates[-1])
  expect_identical(unclass(lngdateadd("m", 1, dates)), unclass(to_date(lngdateadd("m", 1, serials))))
  # A Date stored as integers, and one with a fraction of a day (its day).
  expect_identical(lngyear(structure(10957L, class = "Date")), 2000L)
  expect_identical(lngday(structure(10957.75, class = "Date")), 1L)
  # Before 1970 a fraction floors to the day before: -0.5 is 1969-12-31.
  expect_identical(lngday(structure(c(-0.5, -1, -25568.5, -25567.5), class = "Date")), c(31L, 31L, 0L, 31L))
  expect_identical(lngdateadd("d", 1, structure(10957.75, class = "Date")), as.Date("2000-01-02"))
})

test_that("a Date in gives a Date out, a serial in a serial out", {
  expect_s3_class(lngdateadd("m", 1, as.Date("2000-01-31")), "Date")
  expect_s3_class(lngdateadd2(2, 1, as.Date("2000-01-31")), "Date")
  expect_type(lngdateadd("m", 1, 36556), "integer")
  expect_type(lngdatediff("d", as.Date("2000-01-01"), as.Date("2000-03-01")), "integer")
  expect_identical(lngdatediff("d", as.Date("2000-01-01"), 36586L), 60L)  # a Date and a serial
})

test_that("a POSIXct keeps its time of day and its time zone in additions", {
  zones <- c("UTC", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata")
  for (zone in zones) {
    t <- as.POSIXct(c("2024-01-31 23:30:15", "2024-03-09 02:30:00", NA), tz = zone)
    added <- lngdateadd("m", 1, t)
    expect_identical(attr(added, "tzone"), zone)
    expect_identical(format(added, "%Y-%m-%d %H:%M:%S"), c("2024-02-29 23:30:15", "2024-04-09 02:30:00", NA),
                     label = zone)
  }
  # Across a change to summer time: the same wall-clock time, the new offset.
  t <- as.POSIXct("2024-03-09 10:30:00", tz = "America/New_York")
  expect_identical(format(lngdateadd("d", 1, t), "%H:%M %Z"), "10:30 EDT")
  expect_identical(as.numeric(lngdateadd("d", 1, t)) - as.numeric(t), 23 * 3600)
  # A wall-clock time that the day reached does not have (the hour skipped
  # in spring) or has twice (in autumn) comes out as R's as.POSIXct()
  # reads that text.
  cases <- list(c("2024-03-09 02:30:00", "2024-03-10 02:30:00"), c("2024-11-02 01:30:00", "2024-11-03 01:30:00"),
                c("2024-04-06 02:30:00", "2024-04-07 02:30:00"))  # Lord Howe: 30 minutes back
  for (case in cases) {
    zone <- if (startsWith(case[[1]], "2024-04")) "Australia/Lord_Howe" else "America/New_York"
    expect_identical(lngdateadd("d", 1, as.POSIXct(case[[1]], tz = zone)), as.POSIXct(case[[2]], tz = zone),
                     label = paste(case[[1]], zone))
  }
  # POSIXlt in, POSIXct out, in the same zone.
  expect_identical(lngdateadd("m", 1, as.POSIXlt("2024-01-31 10:00:00", tz = "Asia/Kolkata")),
                   as.POSIXct("2024-02-29 10:00:00", tz = "Asia/Kolkata"))
  # Fractions of a second are kept.
  t <- as.POSIXct("2024-01-15 12:00:00", tz = "UTC") + 0.25
  expect_equal(as.numeric(lngdateadd("y", 1, t)) - as.numeric(t), 86400)
})

test_that("the parts and differences of a POSIXct are those of its local date", {
  # 2000-12-31 23:30 in New York is 2001-01-01 04:30 UTC.
  t <- as.POSIXct("2000-12-31 23:30:00", tz = "America/New_York")
  expect_identical(lngyear(t), 2000L)
  expect_identical(lngdatepart("ww", t), 54L)
  expect_identical(lngyear(as.POSIXct(format(t, tz = "UTC"), tz = "UTC")), 2001L)
  expect_identical(lngdatediff("d", t, as.POSIXct("2001-01-01 00:10:00", tz = "America/New_York")), 1L)
  expect_identical(longtodate(t), data.frame(year = 2000L, month = 12L, day = 31L, weekday = 1L))
  expect_identical(to_serial(t), 36891L)
  # POSIXlt too.
  expect_identical(lngyear(as.POSIXlt(t)), 2000L)
})
