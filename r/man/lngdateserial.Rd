\name{lngdateserial}
\alias{lngdateserial}
\alias{datetolong}
\title{Serials from Year, Month and Day}
\description{
  The serial of each year, month and day.  Nothing is normalised: month
  13, day 32 or 1900-02-29 give 0, as does any date outside 1899-12-31 ..
  9999-12-31.  \code{datetolong} reads the same three values as a date
  record and gives the same answers.
}
\usage{
lngdateserial(year, month, day)
datetolong(year, month, day)
}
\arguments{
  \item{year, month, day}{whole numbers within 16 bits
    (-32768 .. 32767), recycled to the longest.}
}
\value{
  An integer vector of serials (0 for no date), \code{NA} where any
  argument is \code{NA}; \code{to_date()} makes \code{Date}s of them.
}
\examples{
lngdateserial(2000, 2, 28:30)
datetolong(2079, 6, 6)
to_date(lngdateserial(2000, 1:3, 31))
}
\keyword{chron}
