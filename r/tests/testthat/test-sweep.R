# Every serial of the range and beyond, every code, every year, month and
# day around the range: the package's answers against the library's own
# (the reference program), serials and Dates alike.

test_that("the parts of every serial are the library's", {
  serials <- sweep_serials()
  expect_identical(lngyear(serials), reference("LNGYEAR", serials)[, 1])
  expect_identical(lngmonth(serials), reference("LNGMONTH", serials)[, 1])
  expect_identical(lngday(serials), reference("LNGDAY", serials)[, 1])
  for (code in CODES)
    expect_identical(lngdatepart2(code, serials), reference("LNGDATEPART2", serials, interval = code)[, 1],
                     label = paste("lngdatepart2, code", code))
})

test_that("longtodate and lngmdyparts split every serial as the library does", {
  serials <- sweep_serials()
  record <- reference("LONGTODATE", serials, outputs = 5L)  # flag year month day weekday
  expect_identical(longtodate(serials),
                   data.frame(year = record[, 2], month = record[, 3], day = record[, 4],
                              weekday = record[, 5]))
  parts <- reference("LNGMDYPARTS", serials, outputs = 4L)  # flag month day year
  expect_identical(lngmdyparts(serials),
                   data.frame(month = parts[, 2], day = parts[, 3], year = parts[, 4], flag = parts[, 1]))
})

test_that("a Date gives its serial's answers, and a day without a serial no answer", {
  serials <- -1000:10000100
  dates <- date_of(serials)
  converted <- serials >= 1 & serials <= 9999999
  expect_identical(to_serial(dates), ifelse(converted, serials, 0L))
  expect_identical(lngyear(dates), ifelse(converted, lngyear(serials), 0L))
  expect_identical(lngdatepart("ww", dates), ifelse(converted, lngdatepart("ww", serials), 0L))
  expect_identical(to_date(serials), replace(dates, !converted, NA))
})

test_that("additions of every serial and code are the library's", {
  serials <- c(-2L, 0:2958467, 9999998:10000001)
  for (code in CODES) for (number in c(1L, -1L, 13L)) {
    expected <- reference("LNGDATEADD2", number, serials, interval = code)[, 1]
    expect_identical(lngdateadd2(code, number, serials), expected,
                     label = paste("lngdateadd2, code", code, "number", number))
  }
  # Numbers across the whole of 32 bits, on a stride of serials.
  serials <- seq(-7L, 10000100L, by = 997L)
  numbers <- c(-2147483648, -2958465L, -120000L, -1L, 0L, 1L, 12L, 120000L, 2958465L,
               .Machine$integer.max)
  grid <- expand.grid(serial = serials, number = numbers)
  for (code in CODES)
    expect_identical(lngdateadd2(code, grid$number, grid$serial),
                     reference("LNGDATEADD2", grid$number, grid$serial, interval = code)[, 1],
                     label = paste("lngdateadd2 on the grid, code", code))
})

test_that("differences of every code are the library's", {
  serials <- seq(-7L, 10000100L, by = 101L)
  for (offset in c(-400L, -1L, 0L, 1L, 6L, 7L, 31L, 366L, 2958465L)) {
    later <- serials + offset
    for (code in CODES)
      expect_identical(lngdatediff2(code, serials, later),
                       reference("LNGDATEDIFF2", serials, later, interval = code)[, 1],
                       label = paste("lngdatediff2, code", code, "offset", offset))
  }
  extremes <- c(-2147483648, -1L, 1L, 2958465L, .Machine$integer.max)
  grid <- expand.grid(a = extremes, b = extremes)
  for (code in CODES)
    expect_identical(lngdatediff2(code, grid$a, grid$b),
                     reference("LNGDATEDIFF2", grid$a, grid$b, interval = code)[, 1])
})

test_that("every year, month and day around the range gives the library's serial", {
  grid <- expand.grid(day = -1:32, month = -1:13, year = c(-32768L, -1:1L, 1898:10001, 32767L))
  expect_identical(lngdateserial(grid$year, grid$month, grid$day),
                   reference("LNGDATESERIAL", grid$year, grid$month, grid$day)[, 1])
  expect_identical(datetolong(grid$year, grid$month, grid$day),
                   reference("DATETOLONG", grid$year, grid$month, grid$day)[, 1])
})
