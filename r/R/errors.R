# The condition of a malformed question (an unknown interval, a fraction
# where a serial belongs, a value beyond the parameter's width, a text
# where a number belongs), raised from C (src/arguments.c) in the call of
# the package's function that was given it.
stop_mirval16 <- function(message) {
  call <- sys.call(-1L)
  stop(structure(class = c("mirval16_error", "error", "condition"),
                 list(message = message, call = call)))
}
