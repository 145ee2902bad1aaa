\name{lngyear}
\alias{lngyear}
\alias{lngmonth}
\alias{lngday}
\title{The Year, Month or Day of a Date}
\description{
  The year, the month (1 .. 12) or the day of the month of each serial or
  date, for the serials 1 .. 9999999 (up to 29279-01-23).
}
\usage{
lngyear(serial)
lngmonth(serial)
lngday(serial)
}
\arguments{
  \item{serial}{day serials, a \code{Date} or a \code{POSIXct} vector (its
    local date).}
}
\value{
  An integer vector; 0 for a serial outside 1 .. 9999999, \code{NA} for
  \code{NA}.
}
\examples{
lngyear(c(36526, 2958466, 0))
lngmonth(as.Date("2000-02-29"))
lngday(as.POSIXct("2000-12-31 23:30", tz = "America/New_York"))
}
\keyword{chron}
