/*
 * arguments.h - the arguments of the package's functions, read from R
 * vectors: each checked once, before any answer is made, then read
 * element by element with R's recycling.
 *
 * A serial is an integer, a whole double, or a Date (days since
 * 1970-01-01, converted to the serial of the same day).  A year, month,
 * day or number is an integer or a whole double that fits the export's
 * parameter.  An interval is a name (a character vector, read by the table
 * of hosts/interval_names.h) or, for the code forms, a code.  NA, NaN and
 * a logical vector of NA only are missing elements.  Anything else (a
 * fraction, a value beyond the parameter's width, a text where a number
 * belongs, a name or code that names no interval) is an error of class
 * mirval16_error, raised by raise_mirval16_error().
 */
#ifndef MIRVAL16_R_ARGUMENTS_H
#define MIRVAL16_R_ARGUMENTS_H

#include <math.h>
#include <stdint.h>

#include <R.h>
#include <Rinternals.h>

#include "interval_names.h"
#include "mirval16.h"

/* The serial of 1970-01-01, R's day 0 of a Date: 2 days from 1899-12-30
 * to 1900-01-01, then 70 years of 365 days and the 17 leap days of
 * 1904 .. 1968 (1900 is no leap year). */
#define SERIAL_OF_DATE_EPOCH 25569
#define DAYS_TO_1900 2
#define YEARS_1900_TO_1970 70
#define LEAP_DAYS_1900_TO_1970 17
_Static_assert(DAYS_TO_1900 + YEARS_1900_TO_1970 * 365 + LEAP_DAYS_1900_TO_1970 == SERIAL_OF_DATE_EPOCH,
               "1970-01-01 is the serial 25569");

/* The days of R's Dates that have a serial: 1899-12-31 (the serial 1)
 * to 29279-01-23 (the serial 9999999). */
#define FIRST_DATE_DAY (1 - SERIAL_OF_DATE_EPOCH)
#define LAST_DATE_DAY (MIRVAL16_MAXCONVERTIBLE - SERIAL_OF_DATE_EPOCH)

/* What one column holds. */
typedef enum ColumnKind {
    COLUMN_INTEGERS,      /* an integer vector of numbers or serials */
    COLUMN_DOUBLES,       /* a double vector of whole numbers or serials */
    COLUMN_DATE_INTEGERS, /* a Date stored as integers */
    COLUMN_DATE_DOUBLES,  /* a Date stored as doubles (R's own form) */
    COLUMN_CODES,         /* interval codes resolved from names or codes: codes[] */
    COLUMN_MISSING        /* every element missing (NA of a logical vector) */
} ColumnKind;

typedef struct Column {
    ColumnKind kind;
    const int *integers;  /* COLUMN_INTEGERS, COLUMN_DATE_INTEGERS */
    const double *doubles; /* COLUMN_DOUBLES, COLUMN_DATE_DOUBLES */
    const int16_t *codes; /* COLUMN_CODES; CODE_MISSING where NA */
    R_xlen_t length;      /* [0, R_XLEN_T_MAX] */
} Column;

/* What reading one element gives. */
typedef enum Element {
    ELEMENT_PRESENT,  /* *value holds it */
    ELEMENT_MISSING,  /* NA in: NA out */
    ELEMENT_NO_SERIAL /* a Date outside 1899-12-31 .. 29279-01-23: no answer */
} Element;

/* The code that stands in COLUMN_CODES for a missing name or code. */
#define CODE_MISSING ((int16_t) -1)

/* The widths that a number may have: the export's parameter types. */
typedef enum NumberWidth { WIDTH_16, WIDTH_32 } NumberWidth;

/* Raises the R condition of class mirval16_error with message (printf
 * style), in the call of the package's function; does not return. */
void raise_mirval16_error(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2), noreturn))
#endif
    ;

/* A column of serials (or Dates) for the parameter name. */
Column serial_column(SEXP value, const char *name);

/* A column of numbers of the given width (years, months, days, numbers). */
Column number_column(SEXP value, const char *name, NumberWidth width);

/* A column of interval codes from names, read for function. */
Column interval_name_column(SEXP value, IntervalFunction function);

/* A column of interval codes from codes. */
Column interval_code_column(SEXP value);

/* Whether value is a Date (its answers in days are Dates too). */
int is_date(SEXP value);

/* The length of the answer for columns[0 .. count - 1]: 0 when any is
 * empty, else the longest; warns, as R's arithmetic does, when a longer
 * length is not a multiple of a shorter one. */
R_xlen_t answer_length(const Column *columns, int count);

/* Element i (already reduced below column->length) of a column of serials
 * or numbers whose kind is kind: a loop that calls it with a constant kind
 * (FOR_EACH_KIND) reads that kind alone, the switch folded away. */
static inline Element column_value_as(ColumnKind kind, const Column *column, R_xlen_t i, int32_t *value) {
    switch (kind) {
        case COLUMN_INTEGERS: {
            const int element = column->integers[i];
            if (element == NA_INTEGER)
                return ELEMENT_MISSING;
            *value = (int32_t) element;
            return ELEMENT_PRESENT;
        }
        case COLUMN_DOUBLES: {
            const double element = column->doubles[i];
            if (ISNAN(element))
                return ELEMENT_MISSING;
            *value = (int32_t) element; /* checked whole and within 32 bits */
            return ELEMENT_PRESENT;
        }
        case COLUMN_DATE_INTEGERS: {
            const int days = column->integers[i];
            if (days == NA_INTEGER)
                return ELEMENT_MISSING;
            /* [1, 9999999] when the day has a serial; no overflow: int64. */
            const int64_t serial = (int64_t) days + SERIAL_OF_DATE_EPOCH;
            if (serial < 1 || serial > MIRVAL16_MAXCONVERTIBLE)
                return ELEMENT_NO_SERIAL;
            *value = (int32_t) serial;
            return ELEMENT_PRESENT;
        }
        case COLUMN_DATE_DOUBLES: {
            const double days = column->doubles[i];
            if (ISNAN(days))
                return ELEMENT_MISSING;
            /* A Date of a fraction of a day is that day (as R prints it):
             * the floor, by a cast toward zero and a step down for a
             * negative fraction (floor() itself is a call into libm on
             * x86-64's baseline).  The bounds first, so that the cast
             * cannot overflow: [FIRST_DATE_DAY - 1, LAST_DATE_DAY + 1). */
            if (!(days >= FIRST_DATE_DAY - 1 && days < LAST_DATE_DAY + 1))
                return ELEMENT_NO_SERIAL;
            int64_t whole = (int64_t) days; /* toward zero */
            if ((double) whole > days)
                --whole;
            const int64_t serial = whole + SERIAL_OF_DATE_EPOCH; /* [0, 10000000] */
            if (serial < 1 || serial > MIRVAL16_MAXCONVERTIBLE)
                return ELEMENT_NO_SERIAL;
            *value = (int32_t) serial;
            return ELEMENT_PRESENT;
        }
        case COLUMN_CODES:
            if (column->codes[i] == CODE_MISSING)
                return ELEMENT_MISSING;
            *value = column->codes[i];
            return ELEMENT_PRESENT;
        case COLUMN_MISSING:
        default:
            return ELEMENT_MISSING;
    }
}

static inline Element column_value(const Column *column, R_xlen_t i, int32_t *value) {
    return column_value_as(column->kind, column, i, value);
}

/* Runs the statements once, with the constant KIND equal to kind: the loops
 * of the common cases, one copy per kind of column, so that no element
 * pays for the choice of its reading. */
#define FOR_EACH_KIND(kind, ...)                                            \
    switch (kind) {                                                        \
        case COLUMN_INTEGERS: { const ColumnKind KIND = COLUMN_INTEGERS; __VA_ARGS__; } break; \
        case COLUMN_DOUBLES: { const ColumnKind KIND = COLUMN_DOUBLES; __VA_ARGS__; } break; \
        case COLUMN_DATE_INTEGERS: { const ColumnKind KIND = COLUMN_DATE_INTEGERS; __VA_ARGS__; } break; \
        case COLUMN_DATE_DOUBLES: { const ColumnKind KIND = COLUMN_DATE_DOUBLES; __VA_ARGS__; } break; \
        default: { const ColumnKind KIND = COLUMN_MISSING; __VA_ARGS__; } break; \
    }

#endif
