\name{lngdatediff}
\alias{lngdatediff}
\alias{lngdatediff2}
\title{Count Intervals Between Dates}
\description{
  The signed number of intervals from \code{serial1} to \code{serial2},
  positive when \code{serial2} is later.  Days; whole weeks of 7 days
  (\code{"w"}); calendar weeks (\code{"ww"}, the Sundays crossed);
  months, quarters and years as the calendar boundaries crossed (the day
  of the month plays no part).
}
\usage{
lngdatediff(interval, serial1, serial2)
lngdatediff2(code, serial1, serial2)
}
\arguments{
  \item{interval}{interval names (see \code{\link{interval_names}});
    trailing spaces are ignored.}
  \item{code}{interval codes, 1 .. 7.}
  \item{serial1, serial2}{day serials, \code{Date} or \code{POSIXct}
    vectors (a date-time counts as its local date).}
}
\value{
  An integer vector of counts; \code{NA} where any argument is
  \code{NA}; 0 where the library has no answer (months, quarters and years
  of a serial outside 1 .. 9999999, a \code{Date} before 1899-12-31).
}
\examples{
lngdatediff("yyyy", 36891, 36892)    # 2000-12-31 to 2001-01-01: 1
lngdatediff("m", as.Date("2000-01-31"), as.Date(c("2000-02-01", "2000-03-31")))
lngdatediff(c("w", "ww"), as.Date("2000-12-30"), as.Date("2000-12-31"))
}
\keyword{chron}
