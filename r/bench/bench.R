# The R package against lubridate and base R on 1,000,000 Dates, and
# against the same exports in a plain C loop over the same vector
# (export_loop.c, built here with R CMD SHLIB against libmirval16.so).
#
#   Rscript r/bench/bench.R LIBRARY BUILD_DIR
#
# LIBRARY holds the installed package (build/default/r/library after
# `ctest -R r.tests`), BUILD_DIR the build with libmirval16.so and its
# headers (build/default).  Prints a Markdown table: the best of 7
# runs, in ns per element, and the ratios; every pair's answers are
# checked equal first.

arguments <- commandArgs(TRUE)
Sys.setenv(TZ = "UTC")
library(mirval16, lib.loc = arguments[[1]])
suppressPackageStartupMessages(library(lubridate))
build <- normalizePath(arguments[[2]])
here <- dirname(normalizePath(sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE))))
source_dir <- dirname(dirname(here))

# The C loop, compiled into a scratch folder.
work <- tempfile("bench")
dir.create(work)
invisible(file.copy(file.path(here, "export_loop.c"), work))
Sys.setenv(PKG_CPPFLAGS = paste0("-I", file.path(source_dir, "include"), " -I", file.path(build, "include")),
           PKG_LIBS = paste0("-L", file.path(build, "src"), " -lmirval16 -Wl,-rpath,", file.path(build, "src")))
status <- system2(file.path(R.home("bin"), "R"), c("CMD", "SHLIB", "-o", file.path(work, "export_loop.so"),
                                                   file.path(work, "export_loop.c")), stdout = FALSE)
stopifnot(status == 0)
dyn.load(file.path(work, "export_loop.so"))
loop <- function(which, dates, later = dates) .Call("export_loop", which, dates, later)

# 1,000,000 random Dates of 1900 .. 2199, and as many a whole number of
# months later (where the two rules of month differences agree).
set.seed(16)
n <- 1000000L
dates <- as.Date("1900-01-01") + sample.int(109572L, n, replace = TRUE) - 1L
later <- dates %m+% months(sample.int(1200L, n, replace = TRUE))

# The best time of one call over 7 rounds, in ns per element; each run
# repeats the call often enough to last some 50 ms, and each round times
# the function, its equivalent and its C loop in turn, so that what else
# the machine runs weighs on all three alike.
repeats_for <- function(expression) {
  once <- system.time(eval(expression, globalenv()))[["elapsed"]]
  max(1L, ceiling(0.05 / max(once, 1e-4)))
}
timed <- function(expressions) {
  repeats <- vapply(expressions, repeats_for, 0)
  times <- matrix(NA_real_, 7L, length(expressions))
  for (round in seq_len(7L)) for (k in seq_along(expressions))
    times[round, k] <- system.time(for (i in seq_len(repeats[[k]])) eval(expressions[[k]], globalenv()))[["elapsed"]] /
      repeats[[k]]
  apply(times, 2L, min) * 1e9 / n
}

rows <- list(
  list("lngyear(d)", quote(lngyear(dates)), 1L, "lubridate `year(d)`", quote(year(dates))),
  list("lngmonth(d)", quote(lngmonth(dates)), 2L, "lubridate `month(d)`", quote(month(dates))),
  list("lngday(d)", quote(lngday(dates)), 3L, "lubridate `mday(d)`", quote(mday(dates))),
  list("lngdatepart('w', d)", quote(lngdatepart("w", dates)), 4L, "lubridate `wday(d)`", quote(wday(dates))),
  list("lngdatepart('y', d)", quote(lngdatepart("y", dates)), 5L, "lubridate `yday(d)`", quote(yday(dates))),
  list("lngdateadd('m', 1, d)", quote(lngdateadd("m", 1, dates)), 7L, "lubridate `d %m+% months(1)`",
       quote(dates %m+% months(1))),
  list("lngdatediff('m', d, e)", quote(lngdatediff("m", dates, later)), 8L,
       "lubridate `interval(d, e) %/% months(1)`", quote(interval(dates, later) %/% months(1))),
  list("to_serial(d)", quote(to_serial(dates)), NA, "base `as.integer(d) + 25569L`",
       quote(as.integer(dates) + 25569L)),
  list("to_date(s)", quote(to_date(serials)), NA, "base `as.Date(s, origin = \"1899-12-30\")`",
       quote(as.Date(serials, origin = "1899-12-30")))
)
serials <- to_serial(dates)
as_days <- unclass(dates)
later_days <- unclass(later)

cat("| function | ns/element | C loop | over C loop | equivalent | ns/element | equivalent / function |\n")
cat("|---|---:|---:|---:|---|---:|---:|\n")
for (row in rows) {
  ours <- eval(row[[2]])
  theirs <- eval(row[[5]])
  if (!isTRUE(all.equal(as.numeric(ours), as.numeric(theirs))))
    stop(row[[1]], " and ", row[[4]], " differ")
  if (!is.na(row[[3]])) {
    expected <- loop(row[[3]], as_days, later_days)
    got <- if (inherits(ours, "Date")) to_serial(ours) else ours
    if (!identical(got, expected)) stop(row[[1]], " and its C loop differ")
  }
  expressions <- list(row[[2]], row[[5]])
  if (!is.na(row[[3]])) expressions[[3]] <- bquote(loop(.(row[[3]]), as_days, later_days))
  times <- timed(expressions)
  t_ours <- times[[1]]
  t_theirs <- times[[2]]
  if (is.na(row[[3]])) {
    t_loop <- "–"
    over <- "–"
  } else {
    t_loop <- sprintf("%.2f", times[[3]])
    over <- sprintf("%.2f×", t_ours / times[[3]])
  }
  cat(sprintf("| `%s` | %.2f | %s | %s | %s | %.2f | %.1f× |\n", row[[1]], t_ours, t_loop, over, row[[4]],
              t_theirs, t_theirs / t_ours))
}
