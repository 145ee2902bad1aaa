# The package's functions: the exports of the library, vectorised with
# R's recycling rules.  The checks and the loops are in C (src/); here
# only date-times are read as their local dates.

# For date-times: the addition on their local days, at their times of day.
# (Each function calls .Call itself, so that an error names its call.)
lngdateadd <- function(interval, number, serial) {
  if (!inherits(serial, "POSIXt"))
    return(.Call(r_lngdateadd, interval, number, serial, FALSE))
  serial <- as.POSIXct(serial)
  days <- local_dates(serial)
  with_times_of(.Call(r_lngdateadd, interval, number, days, FALSE), days, serial)
}

lngdateadd2 <- function(code, number, serial) {
  if (!inherits(serial, "POSIXt"))
    return(.Call(r_lngdateadd, code, number, serial, TRUE))
  serial <- as.POSIXct(serial)
  days <- local_dates(serial)
  with_times_of(.Call(r_lngdateadd, code, number, days, TRUE), days, serial)
}

lngdatediff <- function(interval, serial1, serial2) {
  .Call(r_lngdatediff, interval, local_dates(serial1), local_dates(serial2), FALSE)
}

lngdatediff2 <- function(code, serial1, serial2) {
  .Call(r_lngdatediff, code, local_dates(serial1), local_dates(serial2), TRUE)
}

lngdatepart <- function(interval, serial) {
  .Call(r_lngdatepart, interval, local_dates(serial), FALSE)
}

lngdatepart2 <- function(code, serial) {
  .Call(r_lngdatepart, code, local_dates(serial), TRUE)
}

lngdateserial <- function(year, month, day) {
  .Call(r_lngdateserial, year, month, day, FALSE)
}

datetolong <- function(year, month, day) {
  .Call(r_lngdateserial, year, month, day, TRUE)
}

lngyear <- function(serial) .Call(r_lngyear, local_dates(serial), 1L)

lngmonth <- function(serial) .Call(r_lngyear, local_dates(serial), 2L)

lngday <- function(serial) .Call(r_lngyear, local_dates(serial), 3L)

longtodate <- function(serial) as_frame(.Call(r_longtodate, local_dates(serial)))

lngmdyparts <- function(serial) as_frame(.Call(r_lngmdyparts, local_dates(serial)))

to_serial <- function(dates) .Call(r_to_serial, local_dates(dates))

to_date <- function(serial) .Call(r_to_date, serial)

interval_names <- function() .Call(r_interval_names)

library_version <- function() .Call(r_library_version)

# A list of equal columns as a data frame, without data.frame()'s checks.
as_frame <- function(columns) {
  structure(columns, class = "data.frame", row.names = .set_row_names(length(columns[[1L]])))
}
