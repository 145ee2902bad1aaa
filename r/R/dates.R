# POSIXct (and POSIXlt) arguments: a date-time is read as its local date in
# the time zone of the vector (its "tzone", else the session's), and an
# addition keeps its time of day on the day reached.

# The local Dates of date-times; anything else as it is.
local_dates <- function(x) {
  if (inherits(x, "POSIXt")) as.Date(as.POSIXlt(x, tz = time_zone(x))) else x
}

time_zone <- function(x) {
  zone <- attr(x, "tzone")
  if (is.null(zone) || length(zone) == 0L) "" else zone[[1L]]
}

# The date-times on the Dates reached, at the wall-clock times of the
# date-times given (recycled), in their time zone; NA where no Date.
with_times_of <- function(dates, times) {
  zone <- time_zone(times)
  clock <- as.POSIXlt(times, tz = zone)
  n <- length(dates)
  day <- as.POSIXlt(dates, tz = "UTC")
  reached <- as.POSIXlt(
    ISOdatetime(day$year + 1900L, day$mon + 1L, day$mday,
                rep_len(clock$hour, n), rep_len(clock$min, n), rep_len(clock$sec, n), tz = zone),
    tz = zone)
  result <- as.POSIXct(reached, tz = zone)
  attr(result, "tzone") <- attr(times, "tzone")
  result
}
