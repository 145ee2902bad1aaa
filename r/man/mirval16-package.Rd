\name{mirval16-package}
\alias{mirval16-package}
\alias{mirval16}
\docType{package}
\title{Exact Calendar Arithmetic on Day Serials}
\description{
  Calendar arithmetic on 32-bit day serials: serial \eqn{n} is the day
  \eqn{n} days after 1899-12-30, so 1 is 1899-12-31, 36526 is 2000-01-01
  and 2958465 is 9999-12-31, the last date of the range.  0 means no date.

  Every function is vectorised with R's recycling rules and takes integer
  and whole double serials, \code{Date} and \code{POSIXct} vectors:
  \code{\link{lngdateadd}}, \code{\link{lngdatediff}},
  \code{\link{lngdatepart}} (and their code forms ending in 2),
  \code{\link{lngdateserial}}, \code{\link{datetolong}},
  \code{\link{lngyear}}, \code{\link{lngmonth}}, \code{\link{lngday}},
  \code{\link{longtodate}}, \code{\link{lngmdyparts}},
  \code{\link{to_serial}}, \code{\link{to_date}} and
  \code{\link{interval_names}}.
}
\section{Rules that users trip over}{
  \describe{
    \item{\code{"y"} is the day of year}{not the year, and \code{"w"} the
      weekday, not the week: the library's interval strings keep their
      meaning.  The long names (\code{"year"}, \code{"week"}) are the way
      out of that trap.}
    \item{Week 54}{Week 1 is the Sunday-to-Saturday week that holds
      January 1, and weeks never wrap: 2000-12-31, a Sunday, is in week 54
      of 2000.}
    \item{The end-of-month clamp}{Adding months cuts the day back to the
      length of the month reached: 2000-01-31 plus one month is
      2000-02-29, and plus one more 2000-03-29.}
    \item{Weekdays}{run 1 = Sunday to 7 = Saturday.}
  }
}
\section{Missing values and errors}{
  \code{NA} in any argument gives \code{NA} of the answer's type.  A
  question without an answer (a date beyond 9999-12-31, a \code{Date}
  before 1899-12-31) gives \code{NA} where the answer is a \code{Date}
  and the library's 0 where it is a serial, a count or a part.  A
  malformed question (an interval name or code that names no interval, a
  fraction where a whole number belongs, a value beyond the parameter's
  width, a text where a number belongs) is an error of class
  \code{mirval16_error}.
}
\examples{
lngdatepart("ww", as.Date("2000-12-31"))
lngdateadd("month", 1:2, as.Date("2000-01-31"))
lngdateadd("y", 1, 45306)     # the day of year: one day later
lngdateadd("year", 1, 45306)  # one year later
}
\keyword{package}
\keyword{chron}
