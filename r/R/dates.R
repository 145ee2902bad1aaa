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

# The date-times on the Dates reached from the local days of times (both
# recycled to the length of reached), at the same wall-clock times, in
# the time zone of times; NA where no Date was reached.  The days moved are
# added as seconds, then the difference between the UTC offsets of the
# two instants is taken back, so that the wall-clock time stays across a
# change of summer time (a wall-clock time that the day reached has not,
# in the hour skipped in spring, comes out an hour early, as R's own
# as.POSIXct() gives it).
with_times_of <- function(reached, days, times) {
  n <- length(reached)
  zone <- time_zone(times)
  seconds <- rep_len(as.numeric(times), n)
  moved <- (as.numeric(reached) - rep_len(as.numeric(days), n)) * 86400
  instant <- seconds + moved
  if (!zone %in% c("UTC", "GMT", "Etc/UTC")) {
    offset <- function(at) as.POSIXlt(.POSIXct(at, tz = zone))$gmtoff
    instant <- instant + (offset(seconds) - offset(instant))
  }
  answer <- .POSIXct(instant, tz = attr(times, "tzone"))
  names(answer) <- names(reached)
  answer
}
