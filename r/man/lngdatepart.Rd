\name{lngdatepart}
\alias{lngdatepart}
\alias{lngdatepart2}
\title{One Part of a Date}
\description{
  The year, quarter (1 .. 4), month, day of the month, weekday (1 =
  Sunday .. 7), day of year (1 .. 366) or week of year (1 .. 54) of each
  serial or date.  Week 1 is the Sunday-to-Saturday week that holds
  January 1, and weeks never wrap: 2000-12-31 is in week 54 of 2000.
}
\usage{
lngdatepart(interval, serial)
lngdatepart2(code, serial)
}
\arguments{
  \item{interval}{interval names (see \code{\link{interval_names}});
    trailing spaces are ignored.  \code{"y"} is the day of year,
    \code{"w"} the weekday.}
  \item{code}{interval codes, 1 .. 7.}
  \item{serial}{day serials, a \code{Date} or a \code{POSIXct} vector (its
    local date).}
}
\value{
  An integer vector; 0 for a serial outside 1 .. 2958465 (or a
  \code{Date} outside 1899-12-31 .. 9999-12-31), \code{NA} where any
  argument is \code{NA}.
}
\examples{
lngdatepart("ww", as.Date(c("2000-12-30", "2000-12-31", "2001-01-01")))
lngdatepart(c("yyyy", "y", "w", "q"), 36891)
lngdatepart2(6, 36891)
}
\keyword{chron}
