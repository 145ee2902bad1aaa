/* The arguments of the package's functions: checks and columns (arguments.h). */
#include "arguments.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "quote.h"

/* Room for the longest message: the quote of a text (QUOTE_SIZE), the
 * lists of names and codes, and the words around them. */
#define MESSAGE_SIZE 2048

void raise_mirval16_error(const char *format, ...) {
    char message[MESSAGE_SIZE];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    /* stop_mirval16() (R/errors.R) raises the condition in the caller's
     * call; R unwinds from there, past this frame, which holds nothing
     * to release. */
    SEXP namespace = PROTECT(R_FindNamespace(PROTECT(mkString("mirval16"))));
    SEXP call = PROTECT(lang2(install("stop_mirval16"), PROTECT(mkString(message))));
    eval(call, namespace);
    UNPROTECT(4);
    error("%s", message); /* not reached: stop_mirval16() does not return */
}

/* The quote of a text of R (hosts/quote.h), of its UTF-8 bytes. */
static const char *quoted(SEXP text, char quote[QUOTE_SIZE]) {
    const char *bytes = translateCharUTF8(text);
    quote_text(bytes, strlen(bytes), quote);
    return quote;
}

/* What an argument of the wrong type is, for a message ("a text ('x')"). */
static void describe(SEXP value, char *what, size_t size) {
    char quote[QUOTE_SIZE];
    if (inherits(value, "factor")) {
        snprintf(what, size, "a factor");
    } else if (inherits(value, "Date")) {
        snprintf(what, size, "a Date");
    } else if (inherits(value, "POSIXt")) {
        snprintf(what, size, "a date-time");
    } else if (inherits(value, "difftime")) {
        snprintf(what, size, "a difftime");
    } else if (TYPEOF(value) == STRSXP) {
        R_xlen_t i = 0;
        while (i < XLENGTH(value) && STRING_ELT(value, i) == NA_STRING)
            ++i;
        if (i < XLENGTH(value))
            snprintf(what, size, "a text ('%s')", quoted(STRING_ELT(value, i), quote));
        else
            snprintf(what, size, "a text");
    } else if (TYPEOF(value) == LGLSXP) {
        snprintf(what, size, "a logical");
    } else {
        snprintf(what, size, "a %s", type2char((SEXPTYPE) TYPEOF(value)));
    }
}

/* Whether a logical vector holds NA only: a missing argument. */
static int all_missing(SEXP value) {
    const int *elements = LOGICAL(value);
    for (R_xlen_t i = 0; i < XLENGTH(value); ++i)
        if (elements[i] != NA_LOGICAL)
            return 0;
    return 1;
}

static void wrong_type(SEXP value, const char *name, const char *expected) {
    char what[QUOTE_SIZE + 32];
    describe(value, what, sizeof what);
    raise_mirval16_error("%s must be %s, not %s", name, expected, what);
}

/* Checks that every element of a double vector is NA or a whole number
 * within [low, high]. */
static void check_doubles(const double *elements, R_xlen_t length, const char *name, int64_t low,
                          int64_t high) {
    for (R_xlen_t i = 0; i < length; ++i) {
        const double element = elements[i];
        if (ISNAN(element))
            continue;
        if (isinf(element))
            raise_mirval16_error("%s %s is not a whole number", name, element > 0 ? "Inf" : "-Inf");
        if (!(element >= (double) low && element <= (double) high)) {
            /* A fraction beyond the bounds is no whole number either. */
            if (fmod(element, 1.0) != 0.0)
                raise_mirval16_error("%s %.15g is not a whole number", name, element);
            raise_mirval16_error("%s %.0f does not fit %d bits (%lld .. %lld)", name, element,
                                 high > INT16_MAX ? 32 : 16, (long long) low, (long long) high);
        }
        /* Within 32 bits: the cast is exact for a whole number (no
         * trunc(), a call into libm on x86-64's baseline). */
        if ((double) (int64_t) element != element)
            raise_mirval16_error("%s %.15g is not a whole number", name, element);
    }
}

static void check_integers(const int *elements, R_xlen_t length, const char *name, int64_t low,
                           int64_t high) {
    for (R_xlen_t i = 0; i < length; ++i) {
        const int element = elements[i];
        if (element != NA_INTEGER && (element < low || element > high))
            raise_mirval16_error("%s %d does not fit %d bits (%lld .. %lld)", name, element,
                                 high > INT16_MAX ? 32 : 16, (long long) low, (long long) high);
    }
}

int is_date(SEXP value) {
    return inherits(value, "Date");
}

/* A column of numbers within [low, high], or Dates where takes_dates. */
static Column numbers(SEXP value, const char *name, int64_t low, int64_t high, int takes_dates) {
    Column column = {COLUMN_MISSING, NULL, NULL, NULL, 0};
    const char *expected = takes_dates ? "a number or a Date" : "a number";
    if (value == R_NilValue)
        return column; /* empty */
    column.length = XLENGTH(value);
    if (takes_dates && is_date(value) && (TYPEOF(value) == REALSXP || TYPEOF(value) == INTSXP)) {
        column.kind = TYPEOF(value) == REALSXP ? COLUMN_DATE_DOUBLES : COLUMN_DATE_INTEGERS;
        column.doubles = TYPEOF(value) == REALSXP ? REAL(value) : NULL;
        column.integers = TYPEOF(value) == INTSXP ? INTEGER(value) : NULL;
        return column;
    }
    if (OBJECT(value) && (inherits(value, "factor") || inherits(value, "Date") ||
                          inherits(value, "POSIXt") || inherits(value, "difftime")))
        wrong_type(value, name, expected);
    switch (TYPEOF(value)) {
        case INTSXP:
            check_integers(INTEGER(value), column.length, name, low, high);
            column.kind = COLUMN_INTEGERS;
            column.integers = INTEGER(value);
            return column;
        case REALSXP:
            check_doubles(REAL(value), column.length, name, low, high);
            column.kind = COLUMN_DOUBLES;
            column.doubles = REAL(value);
            return column;
        case LGLSXP:
            if (all_missing(value))
                return column; /* NA: missing */
            wrong_type(value, name, expected);
            break;
        default:
            wrong_type(value, name, expected);
    }
    return column;
}

Column serial_column(SEXP value, const char *name) {
    return numbers(value, name, INT32_MIN, INT32_MAX, 1);
}

Column number_column(SEXP value, const char *name, NumberWidth width) {
    if (width == WIDTH_16)
        return numbers(value, name, INT16_MIN, INT16_MAX, 0);
    return numbers(value, name, INT32_MIN, INT32_MAX, 0);
}

static Column codes_of_length(R_xlen_t length) {
    Column column = {COLUMN_CODES, NULL, NULL, NULL, length};
    column.codes = (const int16_t *) R_alloc((size_t) (length > 0 ? length : 1), sizeof(int16_t));
    return column;
}

Column interval_name_column(SEXP value, IntervalFunction function) {
    if (TYPEOF(value) == LGLSXP && all_missing(value)) {
        Column column = {COLUMN_MISSING, NULL, NULL, NULL, XLENGTH(value)};
        return column;
    }
    if (TYPEOF(value) != STRSXP || OBJECT(value)) {
        char what[QUOTE_SIZE + 32];
        describe(value, what, sizeof what);
        raise_mirval16_error("the interval must be a name such as 'month' or 'm', not %s%s", what,
                             TYPEOF(value) == INTSXP || TYPEOF(value) == REALSXP
                                 ? " (the functions ending in 2 take codes)"
                                 : "");
    }
    Column column = codes_of_length(XLENGTH(value));
    int16_t *codes = (int16_t *) column.codes;
    for (R_xlen_t i = 0; i < column.length; ++i) {
        SEXP text = STRING_ELT(value, i);
        if (text == NA_STRING) {
            codes[i] = CODE_MISSING;
            continue;
        }
        /* Names are ASCII: the bytes as R holds them, whatever the
         * encoding, match or do not. */
        if (i > 0 && text == STRING_ELT(value, i - 1)) { /* R's cached strings: the same name */
            codes[i] = codes[i - 1];
            continue;
        }
        const int16_t code = interval_code_of_name(CHAR(text), (size_t) LENGTH(text), function);
        if (code == IV_NONE) {
            char quote[QUOTE_SIZE];
            raise_mirval16_error("'%s' names no interval; use %s", quoted(text, quote),
                                 INTERVAL_NAMES_ACCEPTED);
        }
        codes[i] = code;
    }
    return column;
}

Column interval_code_column(SEXP value) {
    Column given = numbers(value, "the interval code", INT16_MIN, INT16_MAX, 0);
    if (given.kind == COLUMN_MISSING)
        return given;
    Column column = codes_of_length(given.length);
    int16_t *codes = (int16_t *) column.codes;
    for (R_xlen_t i = 0; i < given.length; ++i) {
        int32_t code = 0;
        if (column_value(&given, i, &code) == ELEMENT_MISSING) {
            codes[i] = CODE_MISSING;
            continue;
        }
        if (!interval_code_is_known(code))
            raise_mirval16_error("the interval code %d names no interval; use %s, or in lngdateadd, "
                                 "lngdatediff and lngdatepart a name: %s",
                                 (int) code, INTERVAL_CODES_ACCEPTED, INTERVAL_NAMES_ACCEPTED);
        codes[i] = (int16_t) code;
    }
    return column;
}

R_xlen_t answer_length(const Column *columns, int count) {
    R_xlen_t longest = 0;
    for (int i = 0; i < count; ++i) {
        if (columns[i].length == 0)
            return 0;
        if (columns[i].length > longest)
            longest = columns[i].length;
    }
    for (int i = 0; i < count; ++i)
        if (longest % columns[i].length != 0) {
            warning("longer object length is not a multiple of shorter object length");
            break;
        }
    return longest;
}
