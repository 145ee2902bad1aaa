# The library's own answers, from the reference program of every host's
# tests (tests/support/reference.c, mirval16_reference, linked with
# libmirval16.so), whose path is in MIRVAL16_REFERENCE: rows of int32
# arguments in, rows of answers out.
# Where it is not set (an install from the tarball alone) the tests that
# compare with it are skipped.

reference_program <- function() {
  program <- Sys.getenv("MIRVAL16_REFERENCE")
  if (!nzchar(program) || !file.exists(program))
    skip("MIRVAL16_REFERENCE does not name the reference program (the build sets it)")
  program
}

# The answers of the export `name` (LNGYEAR, LNGDATEADD2 ..) for the rows
# of the argument columns given (recycled to the longest), as a matrix of
# `outputs` columns; `interval` is the code or string for the interval
# exports.
reference <- function(name, ..., interval = NULL, outputs = 1L) {
  program <- reference_program()
  # (A double -2147483648, which no R integer holds, is the int32 whose
  # bits R's NA_integer_ has: written as that.)
  columns <- lapply(list(...), function(column) suppressWarnings(as.integer(column)))
  n <- max(lengths(columns))
  rows <- do.call(rbind, lapply(columns, rep_len, n))
  input <- tempfile()
  output <- tempfile()
  on.exit(unlink(c(input, output)))
  writeBin(as.vector(rows), input, size = 4L, endian = "little")
  arguments <- c(name, if (!is.null(interval)) shQuote(as.character(interval)))
  status <- system2(program, arguments, stdin = input, stdout = output)
  if (!identical(status, 0L))
    stop("the reference program failed: ", program, " ", paste(arguments, collapse = " "))
  answers <- readBin(output, "integer", n = n * outputs, size = 4L, endian = "little")
  matrix(answers, ncol = outputs, byrow = TRUE)
}

# Every serial the sweeps take: beyond both ends of the range, the range,
# the dates up to 29279-01-23 that LONGTODATE still converts and beyond,
# and the int32 extremes.
sweep_serials <- function() {
  c(-.Machine$integer.max, -1000:10000100, .Machine$integer.max)
}

# A Date for each serial (the serial n is the day n after 1899-12-30).
date_of <- function(serial) as.Date(serial - 25569, origin = "1970-01-01")

CODES <- c(year = 1L, month = 2L, day = 3L, weekday = 4L, dayofyear = 5L, week = 6L, quarter = 7L)
