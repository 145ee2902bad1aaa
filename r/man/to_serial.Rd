\name{to_serial}
\alias{to_serial}
\alias{to_date}
\title{Serials and Dates}
\description{
  \code{to_serial} gives the serial of each \code{Date} (or the local date
  of each \code{POSIXct}); \code{to_date} the \code{Date} of each serial.
  A serial counts the days from 1899-12-30, so \code{to_date(s)} is
  \code{as.Date(s, origin = "1899-12-30")} wherever the serial names a
  date.
}
\usage{
to_serial(dates)
to_date(serial)
}
\arguments{
  \item{dates}{a \code{Date}, \code{POSIXct} or \code{POSIXlt} vector.}
  \item{serial}{day serials, integer or whole double.}
}
\value{
  \code{to_serial}: an integer vector, 0 for a day without a serial
  (before 1899-12-31 or after 29279-01-23).  \code{to_date}: a
  \code{Date} vector, \code{NA} for a serial outside 1 .. 9999999.  Both
  give \code{NA} for \code{NA}.
}
\examples{
to_serial(as.Date(c("1899-12-31", "2000-01-01", "9999-12-31")))
to_date(c(1, 36526, 0))
}
\keyword{chron}
