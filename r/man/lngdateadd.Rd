\name{lngdateadd}
\alias{lngdateadd}
\alias{lngdateadd2}
\title{Add Intervals to Dates}
\description{
  \code{number} intervals after each serial or date.  Days, weekdays and
  days of year add days, weeks add 7 days; months, quarters and years move
  the date and cut the day back to the length of the month reached.
}
\usage{
lngdateadd(interval, number, serial)
lngdateadd2(code, number, serial)
}
\arguments{
  \item{interval}{interval names, a character vector (see
    \code{\link{interval_names}}): \code{"month"} or \code{"m"},
    \code{"year"} or \code{"yyyy"}, in either case; spaces at both ends
    are ignored.  \code{"y"} is the day of year.}
  \item{code}{interval codes: 1 year, 2 month, 3 day, 4 weekday, 5 day of
    year, 6 week, 7 quarter.}
  \item{number}{how many intervals, whole numbers within 32 bits;
    negative goes back.}
  \item{serial}{day serials (integer or whole double), a \code{Date} or a
    \code{POSIXct} vector.}
}
\value{
  For serials, an integer vector of serials, 0 where the date reached lies
  outside 1899-12-31 .. 9999-12-31 (the serials 1 .. 2958465).  For a
  \code{Date}, a \code{Date} vector, \code{NA} there.  For a
  \code{POSIXct}, a \code{POSIXct} in the same time zone at the same
  wall-clock time on the date reached from its local date.  \code{NA}
  where any argument is \code{NA}.  The arguments recycle to the longest.
}
\examples{
lngdateadd("m", 1, as.Date("2000-01-31"))           # the clamp: 2000-02-29
lngdateadd("m", 1, lngdateadd("m", 1, 36556))       # 2000-03-29, a serial
lngdateadd("m", 2, 36556)                           # 2000-03-31
lngdateadd(c("d", "ww", "q"), 1, as.Date("2000-01-31"))
lngdateadd2(7, -1, as.Date("2000-05-31"))           # a quarter back
lngdateadd("d", 1, as.POSIXct("2024-03-09 10:30", tz = "America/New_York"))
lngdateadd("d", 1, as.Date("9999-12-31"))           # beyond the range: NA
}
\keyword{chron}
