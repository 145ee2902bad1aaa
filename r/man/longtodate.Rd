\name{longtodate}
\alias{longtodate}
\alias{lngmdyparts}
\title{Split Dates into Their Parts}
\description{
  \code{longtodate} gives the year, month, day and weekday (1 = Sunday ..
  7 = Saturday) of each serial or date; \code{lngmdyparts} the month, day
  and year with the library's flag, which is -1 when the serial could not
  be split and 0 when it was.
}
\usage{
longtodate(serial)
lngmdyparts(serial)
}
\arguments{
  \item{serial}{day serials, a \code{Date} or a \code{POSIXct} vector (its
    local date).}
}
\value{
  A data frame with one row per element and integer columns
  \code{year}, \code{month}, \code{day}, \code{weekday}
  (\code{longtodate}) or \code{month}, \code{day}, \code{year},
  \code{flag} (\code{lngmdyparts}).  A serial outside 1 .. 9999999 gives
  0 for year, month and day (\code{longtodate}'s weekday is then the one
  the library writes, that of the same seven-day cycle); \code{NA} gives
  a row of \code{NA}.
}
\examples{
longtodate(c(36526, 2958465, 9999999))
longtodate(as.Date("2000-12-31"))
lngmdyparts(c(36526, 0))
}
\keyword{chron}
