# Runs the R examples of the documentation through the installed package
# and compares what they print with what the pages show.
#
#   Rscript check_examples.R LIBRARY PAGE...
#
# An example is a ```r block right below the marker <!-- example: r -->:
# lines starting "> " (continued by "+ ") are run in order, in one
# environment per page, and each one's printed output must be the lines
# that follow it.  An error prints as R prints it ("Error in CALL : ...").
# Exits 1 if any example prints something else, or if no page holds one.

arguments <- commandArgs(TRUE)
library(mirval16, lib.loc = arguments[[1]])
Sys.setenv(TZ = "UTC")
options(width = 80)

# What one command prints: its visible value, or its error as R shows it.
printed <- function(command, environment) {
  output <- utils::capture.output({
    result <- try(withVisible(eval(parse(text = command), environment)), silent = TRUE)
    if (inherits(result, "try-error")) {
      cat(sub("\n$", "", as.character(result)), "\n", sep = "")
    } else if (result$visible) {
      print(result$value)
    }
  })
  sub("[ \t]+$", "", output)
}

examples_of <- function(page) {
  lines <- readLines(page, encoding = "UTF-8")
  blocks <- list()
  i <- 1L
  while (i <= length(lines)) {
    if (grepl("^ *<!-- *example: *r *-->", lines[[i]]) && i < length(lines) && grepl("^```r *$", lines[[i + 1L]])) {
      start <- i + 2L
      end <- start
      while (end <= length(lines) && !grepl("^```", lines[[end]])) end <- end + 1L
      blocks[[length(blocks) + 1L]] <- list(line = start, lines = lines[seq_len(end - start) + start - 1L])
      i <- end
    }
    i <- i + 1L
  }
  blocks
}

checked <- 0L
failed <- 0L
for (page in arguments[-1]) {
  environment <- new.env(parent = globalenv())
  for (block in examples_of(page)) {
    lines <- block$lines
    k <- 1L
    while (k <= length(lines)) {
      if (!startsWith(lines[[k]], "> ")) {
        cat(sprintf("FAILED  %s:%d: output with no command above it\n", page, block$line + k - 1L))
        failed <- failed + 1L
        k <- k + 1L
        next
      }
      where <- block$line + k - 1L
      command <- substring(lines[[k]], 3L)
      k <- k + 1L
      while (k <= length(lines) && startsWith(lines[[k]], "+ ")) {
        command <- paste(command, substring(lines[[k]], 3L), sep = "\n")
        k <- k + 1L
      }
      expected <- character(0)
      while (k <= length(lines) && !startsWith(lines[[k]], "> ")) {
        expected <- c(expected, sub("[ \t]+$", "", lines[[k]]))
        k <- k + 1L
      }
      actual <- printed(command, environment)
      if (identical(actual, expected)) {
        checked <- checked + 1L
        cat(sprintf("ok      %s:%d: %s\n", page, where, strsplit(command, "\n")[[1]][[1]]))
      } else {
        failed <- failed + 1L
        cat(sprintf("FAILED  %s:%d: %s\n  the page shows:\n%s\n  it prints:\n%s\n", page, where, command,
                    paste0("    ", expected, collapse = "\n"), paste0("    ", actual, collapse = "\n")))
      }
    }
  }
}
cat(sprintf("r: %d checked, %d failed\n", checked, failed))
if (failed > 0L || checked == 0L) quit(status = 1L)
