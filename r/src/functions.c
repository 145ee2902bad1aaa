/*
 * functions.c - the package's functions, called by .Call from R/: each
 * checks its arguments (arguments.h), then asks the export for every
 * element, R's recycling giving each argument's element.
 *
 * Missing in, missing out: NA in any argument gives NA.  A Date without
 * a serial (before 1899-12-31, after 29279-01-23) has no answer: NA where
 * the answer is a Date, 0 where it is a count or a part (the export's "no
 * answer").  Serials in keep the export's answers, 0 included.
 */
#include <stdint.h>

#include <R.h>
#include <Rinternals.h>

#include "arguments.h"
#include "functions.h"
#include "mirval16.h"

/* The next index of a recycled column: [0, length - 1]. */
static inline R_xlen_t next_index(R_xlen_t index, R_xlen_t length) {
    return ++index == length ? 0 : index;
}

/* Reads element i of each of count columns into values; the worst of
 * their states (missing before no serial before present). */
static inline Element read_row(const Column *columns, const R_xlen_t *at, int count, int32_t *values) {
    Element row = ELEMENT_PRESENT;
    for (int k = 0; k < count; ++k) {
        const Element element = column_value(&columns[k], at[k], &values[k]);
        if (element == ELEMENT_MISSING)
            return ELEMENT_MISSING;
        if (element == ELEMENT_NO_SERIAL)
            row = ELEMENT_NO_SERIAL;
    }
    return row;
}

static inline void advance(const Column *columns, R_xlen_t *at, int count) {
    for (int k = 0; k < count; ++k)
        at[k] = next_index(at[k], columns[k].length);
}

/* A Date of R (days since 1970-01-01) for a serial; NA for 0, no date. */
static inline double date_of_serial(int32_t serial) {
    return serial == 0 ? NA_REAL : (double) serial - SERIAL_OF_DATE_EPOCH;
}

/* A vector of Dates of length n, to be filled. */
static SEXP new_dates(R_xlen_t n) {
    SEXP dates = PROTECT(allocVector(REALSXP, n));
    classgets(dates, mkString("Date"));
    UNPROTECT(1);
    return dates;
}

/* Gives answers (of length n) the names of the first of the count
 * arguments that has names and the answers' length, as R's arithmetic
 * takes the names of its operands. */
static void keep_names(SEXP answers, R_xlen_t n, const SEXP *arguments, int count) {
    for (int k = 0; k < count; ++k) {
        if (arguments[k] == R_NilValue || XLENGTH(arguments[k]) != n)
            continue;
        SEXP names = getAttrib(arguments[k], R_NamesSymbol);
        if (names != R_NilValue) {
            setAttrib(answers, R_NamesSymbol, names);
            return;
        }
    }
}

/* Whether an interval argument of a code form is given as codes. */
static Column interval_column(SEXP interval, SEXP by_code, IntervalFunction function) {
    return asLogical(by_code) == TRUE ? interval_code_column(interval)
                                      : interval_name_column(interval, function);
}

SEXP r_lngdateadd(SEXP interval, SEXP number, SEXP serial, SEXP by_code) {
    Column columns[3];
    columns[0] = interval_column(interval, by_code, INTERVAL_FOR_ADD);
    columns[1] = number_column(number, "number", WIDTH_32);
    columns[2] = serial_column(serial, "serial");
    const R_xlen_t n = answer_length(columns, 3);
    const int dates = is_date(serial);
    SEXP answers = PROTECT(dates ? new_dates(n) : allocVector(INTSXP, n));
    keep_names(answers, n, &serial, 1);
    double *as_dates = dates ? REAL(answers) : NULL;
    int *as_serials = dates ? NULL : INTEGER(answers);
    int32_t code = 0, count = 0; /* the one interval code and number */
    if (columns[0].length == 1 && columns[1].length == 1 && columns[2].length == n &&
        column_value(&columns[0], 0, &code) == ELEMENT_PRESENT &&
        column_value(&columns[1], 0, &count) == ELEMENT_PRESENT) {
        /* One interval and one number for a column of serials: the usual call. */
        const Column *serials = &columns[2];
        FOR_EACH_KIND(serials->kind, for (R_xlen_t i = 0; i < n; ++i) {
            int32_t serial = 0;
            const Element element = column_value_as(KIND, serials, i, &serial);
            const int32_t answer =
                element == ELEMENT_PRESENT ? LNGDATEADD2((int16_t) code, count, serial) : 0;
            if (dates)
                as_dates[i] = element == ELEMENT_MISSING ? NA_REAL : date_of_serial(answer);
            else
                as_serials[i] = element == ELEMENT_MISSING ? NA_INTEGER : answer;
        })
        UNPROTECT(1);
        return answers;
    }
    R_xlen_t at[3] = {0, 0, 0};
    for (R_xlen_t i = 0; i < n; ++i, advance(columns, at, 3)) {
        int32_t values[3] = {0, 0, 0}; /* code, number, serial */
        const Element row = read_row(columns, at, 3, values);
        int32_t answer = 0;
        if (row == ELEMENT_PRESENT)
            answer = LNGDATEADD2((int16_t) values[0], values[1], values[2]);
        if (dates)
            as_dates[i] = row == ELEMENT_MISSING ? NA_REAL : date_of_serial(answer);
        else
            as_serials[i] = row == ELEMENT_MISSING ? NA_INTEGER : answer;
    }
    UNPROTECT(1);
    return answers;
}

SEXP r_lngdatediff(SEXP interval, SEXP serial1, SEXP serial2, SEXP by_code) {
    Column columns[3];
    columns[0] = interval_column(interval, by_code, INTERVAL_FOR_DIFF);
    columns[1] = serial_column(serial1, "serial1");
    columns[2] = serial_column(serial2, "serial2");
    const R_xlen_t n = answer_length(columns, 3);
    SEXP answers = PROTECT(allocVector(INTSXP, n));
    const SEXP serials[2] = {serial1, serial2};
    keep_names(answers, n, serials, 2);
    int *counts = INTEGER(answers);
    int32_t code = 0;
    if (columns[0].length == 1 && columns[1].length == n && columns[2].length == n &&
        columns[1].kind == columns[2].kind && column_value(&columns[0], 0, &code) == ELEMENT_PRESENT) {
        /* One interval between two columns of serials of one kind. */
        const Column *first = &columns[1], *second = &columns[2];
        FOR_EACH_KIND(first->kind, for (R_xlen_t i = 0; i < n; ++i) {
            int32_t serial1 = 0, serial2 = 0;
            const Element element1 = column_value_as(KIND, first, i, &serial1);
            const Element element2 = column_value_as(KIND, second, i, &serial2);
            if (element1 == ELEMENT_MISSING || element2 == ELEMENT_MISSING)
                counts[i] = NA_INTEGER;
            else if (element1 == ELEMENT_NO_SERIAL || element2 == ELEMENT_NO_SERIAL)
                counts[i] = 0;
            else
                counts[i] = LNGDATEDIFF2((int16_t) code, serial1, serial2);
        })
        UNPROTECT(1);
        return answers;
    }
    R_xlen_t at[3] = {0, 0, 0};
    for (R_xlen_t i = 0; i < n; ++i, advance(columns, at, 3)) {
        int32_t values[3] = {0, 0, 0}; /* code, serial1, serial2 */
        const Element row = read_row(columns, at, 3, values);
        if (row == ELEMENT_MISSING)
            counts[i] = NA_INTEGER;
        else
            counts[i] = row == ELEMENT_PRESENT ? LNGDATEDIFF2((int16_t) values[0], values[1], values[2]) : 0;
    }
    UNPROTECT(1);
    return answers;
}

SEXP r_lngdatepart(SEXP interval, SEXP serial, SEXP by_code) {
    Column columns[2];
    columns[0] = interval_column(interval, by_code, INTERVAL_FOR_PART);
    columns[1] = serial_column(serial, "serial");
    const R_xlen_t n = answer_length(columns, 2);
    SEXP answers = PROTECT(allocVector(INTSXP, n));
    keep_names(answers, n, &serial, 1);
    int *parts = INTEGER(answers);
    int32_t code = 0;
    if (columns[0].length == 1 && columns[1].length == n &&
        column_value(&columns[0], 0, &code) == ELEMENT_PRESENT) {
        /* One interval for a column of serials. */
        const Column *serials = &columns[1];
        FOR_EACH_KIND(serials->kind, for (R_xlen_t i = 0; i < n; ++i) {
            int32_t serial = 0;
            const Element element = column_value_as(KIND, serials, i, &serial);
            parts[i] = element == ELEMENT_MISSING    ? NA_INTEGER
                       : element == ELEMENT_NO_SERIAL ? 0
                                                      : LNGDATEPART2((int16_t) code, serial);
        })
        UNPROTECT(1);
        return answers;
    }
    R_xlen_t at[2] = {0, 0};
    for (R_xlen_t i = 0; i < n; ++i, advance(columns, at, 2)) {
        int32_t values[2] = {0, 0}; /* code, serial */
        const Element row = read_row(columns, at, 2, values);
        if (row == ELEMENT_MISSING)
            parts[i] = NA_INTEGER;
        else
            parts[i] = row == ELEMENT_PRESENT ? LNGDATEPART2((int16_t) values[0], values[1]) : 0;
    }
    UNPROTECT(1);
    return answers;
}

/* LNGDATESERIAL (by_record FALSE) or DATETOLONG of the record (TRUE). */
SEXP r_lngdateserial(SEXP year, SEXP month, SEXP day, SEXP by_record) {
    Column columns[3];
    columns[0] = number_column(year, "year", WIDTH_16);
    columns[1] = number_column(month, "month", WIDTH_16);
    columns[2] = number_column(day, "day", WIDTH_16);
    const int record = asLogical(by_record) == TRUE;
    const R_xlen_t n = answer_length(columns, 3);
    SEXP answers = PROTECT(allocVector(INTSXP, n));
    const SEXP parts[3] = {year, month, day};
    keep_names(answers, n, parts, 3);
    int *serials = INTEGER(answers);
    R_xlen_t at[3] = {0, 0, 0};
    for (R_xlen_t i = 0; i < n; ++i, advance(columns, at, 3)) {
        int32_t values[3] = {0, 0, 0}; /* year, month, day: each checked within 16 bits */
        if (read_row(columns, at, 3, values) == ELEMENT_MISSING) {
            serials[i] = NA_INTEGER;
        } else if (record) {
            const DATEREC date = {(int16_t) values[0], (int16_t) values[1], (int16_t) values[2], 0};
            serials[i] = DATETOLONG(&date);
        } else {
            serials[i] = LNGDATESERIAL((int16_t) values[0], (int16_t) values[1], (int16_t) values[2]);
        }
    }
    UNPROTECT(1);
    return answers;
}

/* LNGYEAR, LNGMONTH or LNGDAY (part 1, 2 or 3) of every serial. */
SEXP r_lngyear(SEXP serial, SEXP which) {
    const Column column = serial_column(serial, "serial");
    const int part = asInteger(which); /* [1, 3] */
    SEXP answers = PROTECT(allocVector(INTSXP, column.length));
    keep_names(answers, column.length, &serial, 1);
    int *parts = INTEGER(answers);
    /* One loop per part and kind of column. */
#define PARTS(EXPORT)                                                                       \
    FOR_EACH_KIND(column.kind, for (R_xlen_t i = 0; i < column.length; ++i) {               \
        int32_t value = 0;                                                                  \
        const Element element = column_value_as(KIND, &column, i, &value);                  \
        parts[i] = element == ELEMENT_MISSING ? NA_INTEGER                                  \
                   : element == ELEMENT_NO_SERIAL ? 0 : EXPORT(value);                      \
    })
    if (part == 1)
        PARTS(LNGYEAR)
    else if (part == 2)
        PARTS(LNGMONTH)
    else
        PARTS(LNGDAY)
#undef PARTS
    UNPROTECT(1);
    return answers;
}

/* A list of four integer vectors of length n, named by names. */
static SEXP four_columns(R_xlen_t n, const char *const names[4], int *columns[4]) {
    SEXP list = PROTECT(allocVector(VECSXP, 4));
    SEXP labels = PROTECT(allocVector(STRSXP, 4));
    for (int k = 0; k < 4; ++k) {
        SET_VECTOR_ELT(list, k, allocVector(INTSXP, n));
        columns[k] = INTEGER(VECTOR_ELT(list, k));
        SET_STRING_ELT(labels, k, mkChar(names[k]));
    }
    setAttrib(list, R_NamesSymbol, labels);
    UNPROTECT(2);
    return list;
}

/* LONGTODATE of every serial: year, month, day, weekday of a record
 * zeroed before each call (so 0, 0, 0 and the export's weekday for a
 * serial that it rejects). */
SEXP r_longtodate(SEXP serial) {
    static const char *const names[4] = {"year", "month", "day", "weekday"};
    const Column column = serial_column(serial, "serial");
    int *parts[4];
    SEXP answers = PROTECT(four_columns(column.length, names, parts));
    for (R_xlen_t i = 0; i < column.length; ++i) {
        int32_t value = 0;
        const Element element = column_value(&column, i, &value);
        DATEREC date = {0, 0, 0, 0};
        if (element == ELEMENT_MISSING) {
            parts[0][i] = parts[1][i] = parts[2][i] = parts[3][i] = NA_INTEGER;
            continue;
        }
        if (element == ELEMENT_PRESENT)
            LONGTODATE(value, &date);
        parts[0][i] = date.YEAR;
        parts[1][i] = date.MONTH;
        parts[2][i] = date.DAY;
        parts[3][i] = date.WEEKDAY;
    }
    UNPROTECT(1);
    return answers;
}

/* LNGMDYPARTS of every serial: month, day, year and the flag (-1 when the
 * serial could not be split). */
SEXP r_lngmdyparts(SEXP serial) {
    static const char *const names[4] = {"month", "day", "year", "flag"};
    const Column column = serial_column(serial, "serial");
    int *parts[4];
    SEXP answers = PROTECT(four_columns(column.length, names, parts));
    for (R_xlen_t i = 0; i < column.length; ++i) {
        int32_t value = 0;
        const Element element = column_value(&column, i, &value);
        int16_t month = 0, day = 0, year = 0;
        int16_t flag = MIRVAL16_TRUE; /* a Date without a serial: not split */
        if (element == ELEMENT_MISSING) {
            parts[0][i] = parts[1][i] = parts[2][i] = parts[3][i] = NA_INTEGER;
            continue;
        }
        if (element == ELEMENT_PRESENT)
            flag = LNGMDYPARTS(value, &month, &day, &year);
        parts[0][i] = month;
        parts[1][i] = day;
        parts[2][i] = year;
        parts[3][i] = flag;
    }
    UNPROTECT(1);
    return answers;
}

/* The serials of Dates: 0 for a day without a serial. */
SEXP r_to_serial(SEXP dates) {
    if (!is_date(dates))
        raise_mirval16_error("to_serial takes Dates (or POSIXct); numbers are serials already");
    const Column column = serial_column(dates, "dates");
    SEXP answers = PROTECT(allocVector(INTSXP, column.length));
    keep_names(answers, column.length, &dates, 1);
    int *serials = INTEGER(answers);
    for (R_xlen_t i = 0; i < column.length; ++i) {
        int32_t value = 0;
        const Element element = column_value(&column, i, &value);
        serials[i] = element == ELEMENT_MISSING ? NA_INTEGER : element == ELEMENT_PRESENT ? value : 0;
    }
    UNPROTECT(1);
    return answers;
}

/* The Dates of serials: NA for a serial outside 1 .. 9999999. */
SEXP r_to_date(SEXP serials) {
    const Column column = serial_column(serials, "serial");
    SEXP answers = PROTECT(new_dates(column.length));
    keep_names(answers, column.length, &serials, 1);
    double *dates = REAL(answers);
    for (R_xlen_t i = 0; i < column.length; ++i) {
        int32_t value = 0;
        const Element element = column_value(&column, i, &value);
        const int named = element == ELEMENT_PRESENT && value >= 1 && value <= MIRVAL16_MAXCONVERTIBLE;
        dates[i] = named ? date_of_serial(value) : NA_REAL;
    }
    UNPROTECT(1);
    return answers;
}

/* Every interval name of the table (hosts/interval_names.h) and its code. */
SEXP r_interval_names(void) {
    size_t count = 0;
    const IntervalName *names = interval_names(&count);
    SEXP codes = PROTECT(allocVector(INTSXP, (R_xlen_t) count));
    SEXP labels = PROTECT(allocVector(STRSXP, (R_xlen_t) count));
    for (size_t i = 0; i < count; ++i) {
        INTEGER(codes)[i] = names[i].code;
        SET_STRING_ELT(labels, (R_xlen_t) i, mkChar(names[i].name));
    }
    setAttrib(codes, R_NamesSymbol, labels);
    UNPROTECT(2);
    return codes;
}

/* The library's version, from mirval16_version.h. */
SEXP r_library_version(void) {
    return mkString(MIRVAL16_VERSION_STRING);
}
