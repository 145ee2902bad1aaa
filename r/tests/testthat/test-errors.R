# A malformed question is an error of class mirval16_error, in the call
# of the function, whose message quotes what was given by the rule that
# every host shares; none is a warning and NA.

test_that("every malformed question is a mirval16_error that names it", {
  cases <- list(  # the call, what its message says
    list(quote(lngdatepart("mm", 36526)), "^'mm' names no interval; use year, quarter, month"),
    list(quote(lngdateadd(c("m", "months2"), 1, 1)), "^'months2' names no interval"),
    list(quote(lngdatediff(" month", 1, 2)), "^' month' names no interval"),  # leading space: add only
    list(quote(lngdatepart("d\u00e9", 1)), "^'d\\\\xC3\\\\xA9' names no interval"),
    list(quote(lngdatepart("a\\b", 1)), "^'a\\\\\\\\b' names no interval"),
    list(quote(lngdatepart(strrep("x", 70), 1)), paste0("^'", strrep("x", 64), "\\.\\.\\.' names no interval")),
    list(quote(lngdatepart(2, 1)), "^the interval must be a name .* not a double \\(the functions ending in 2 take codes\\)"),
    list(quote(lngdatepart(TRUE, 1)), "^the interval must be a name .* not a logical"),
    list(quote(lngdatepart2(0, 1)), "^the interval code 0 names no interval; use 1 \\(year\\)"),
    list(quote(lngdateadd2(c(1L, 8L), 1, 1)), "^the interval code 8 names no interval"),
    list(quote(lngdatediff2("m", 1, 2)), "^the interval code must be a number, not a text \\('m'\\)"),
    list(quote(lngdatepart2(2.5, 1)), "^the interval code 2.5 is not a whole number"),
    list(quote(lngdatepart2(70000, 1)), "^the interval code 70000 does not fit 16 bits \\(-32768 .. 32767\\)"),
    list(quote(lngyear(1.5)), "^serial 1.5 is not a whole number"),
    list(quote(lngyear(c(1, Inf))), "^serial Inf is not a whole number"),
    list(quote(lngyear(-Inf)), "^serial -Inf is not a whole number"),
    list(quote(lngyear(2^40)), "^serial 1099511627776 does not fit 32 bits \\(-2147483648 .. 2147483647\\)"),
    list(quote(lngyear(-2147483649)), "^serial -2147483649 does not fit 32 bits"),
    list(quote(lngyear("2000-01-01")), "^serial must be a number or a Date, not a text \\('2000-01-01'\\)"),
    list(quote(lngyear(TRUE)), "^serial must be a number or a Date, not a logical"),
    list(quote(lngyear(factor(36526))), "^serial must be a number or a Date, not a factor"),
    list(quote(lngyear(list(36526))), "^serial must be a number or a Date, not a list"),
    list(quote(lngdatediff("d", 1, "x")), "^serial2 must be a number or a Date, not a text \\('x'\\)"),
    list(quote(lngdateadd("m", 2^31, 1)), "^number 2147483648 does not fit 32 bits"),
    list(quote(lngdateadd("m", 0.5, 1)), "^number 0.5 is not a whole number"),
    list(quote(lngdateadd("m", as.Date("2000-01-01"), 1)), "^number must be a number, not a Date"),
    list(quote(lngdateserial(as.difftime(1, units = "days"), 1, 1)), "^year must be a number, not a difftime"),
    list(quote(lngdatepart(as.Date("2000-01-01"), 1)), "^the interval must be a name .* not a Date"),
    list(quote(lngdateserial(40000, 1, 1)), "^year 40000 does not fit 16 bits \\(-32768 .. 32767\\)"),
    list(quote(lngdateserial(2000, 1L, 32768L)), "^day 32768 does not fit 16 bits"),
    list(quote(datetolong(2000, "1", 1)), "^month must be a number, not a text \\('1'\\)"),
    list(quote(to_serial(36526)), "^to_serial takes Dates")
  )
  for (case in cases) {
    condition <- tryCatch(eval(case[[1]]), condition = identity)
    label <- deparse(case[[1]])
    expect_s3_class(condition, "mirval16_error")
    expect_s3_class(condition, "error")
    expect_match(conditionMessage(condition), case[[2]], label = label)
    expect_identical(conditionCall(condition), case[[1]], label = label)
  }
})

test_that("an error stops before any answer, whatever its position", {
  # The bad element is the last: nothing is answered, no partial result.
  expect_error(lngyear(c(36526, 36527, 0.5)), class = "mirval16_error")
  expect_error(lngdatepart(c(rep("d", 1000), "dd"), 36526), class = "mirval16_error")
})
