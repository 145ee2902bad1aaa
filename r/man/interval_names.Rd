\name{interval_names}
\alias{interval_names}
\alias{library_version}
\title{The Interval Names, and the Library's Version}
\description{
  \code{interval_names} gives every interval name that
  \code{\link{lngdateadd}}, \code{\link{lngdatediff}} and
  \code{\link{lngdatepart}} take (in either case) and its code, the code
  that \code{lngdateadd2} and its twins take: the library's strings
  first (\code{"y"} is the day of year, \code{"w"} the weekday), then the
  long names, the same table as in every host of the library.
  \code{library_version} gives the version of the library compiled into
  the package.
}
\usage{
interval_names()
library_version()
}
\value{
  \code{interval_names}: a named integer vector of codes.
  \code{library_version}: a string.
}
\examples{
interval_names()
interval_names()[c("month", "y")]
}
\keyword{chron}
