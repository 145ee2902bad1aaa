/*
 * mirval16_pg.h - what the SQL functions of the PostgreSQL extension share:
 * dates and timestamps to serials and back, the checks of integer
 * arguments, and the interval codes of interval texts and code arguments.
 *
 * A serial is a PostgreSQL date less DATE '1899-12-30'.  PostgreSQL counts
 * days from 2000-01-01 (the DateADT 0), which is serial 36526, so
 * serial = DateADT + 36526.  A timestamp's serial is that of its date, and
 * a timestamptz's that of its date in the session's TimeZone (as ::date
 * reads them); adding keeps the time of day, parts and differences use the
 * date alone.
 *
 * Every function here is a host of the public header only: the answers are
 * those of the exports in mirval16.h, linked into mirval16.so from the
 * library's own objects.
 */
#ifndef MIRVAL16_PG_H
#define MIRVAL16_PG_H

#include "postgres.h"

#include "fmgr.h"
#include "datatype/timestamp.h"
#include "pgtime.h"
#include "utils/date.h"
#include "utils/timestamp.h"

#include "mirval16.h"
/* What a 0 of LNGDATEDIFF means, and the table of interval names
 * (hosts/). */
#include "diff_zero.h"
#include "interval_names.h"

/* The serial of 2000-01-01, PostgreSQL's day 0 (mirval16.h): its Julian
 * day less that of 1899-12-30, the day before serial 1. */
#define SERIAL_OF_POSTGRES_EPOCH 36526
#define JULIAN_DAY_OF_SERIAL_0 2415019
StaticAssertDecl(SERIAL_OF_POSTGRES_EPOCH == POSTGRES_EPOCH_JDATE - JULIAN_DAY_OF_SERIAL_0,
                 "2000-01-01 is serial 36526");

/* Every finite PostgreSQL date lies in [DATETIME_MIN_JULIAN,
 * DATE_END_JULIAN) as a Julian day, so its serial lies in
 * [-2415019, 2145068474]: it always fits 32 bits, and so does the day
 * count between two dates, at most 2147483493. */
#define FIRST_DATE_SERIAL \
    ((int64) DATETIME_MIN_JULIAN - POSTGRES_EPOCH_JDATE + SERIAL_OF_POSTGRES_EPOCH)
#define LAST_DATE_SERIAL \
    ((int64) DATE_END_JULIAN - 1 - POSTGRES_EPOCH_JDATE + SERIAL_OF_POSTGRES_EPOCH)
StaticAssertDecl(FIRST_DATE_SERIAL == -2415019 && LAST_DATE_SERIAL == 2145068474,
                 "the serials of PostgreSQL's first and last dates");
StaticAssertDecl(FIRST_DATE_SERIAL >= PG_INT32_MIN && LAST_DATE_SERIAL <= PG_INT32_MAX,
                 "every PostgreSQL date has a 32-bit serial");
StaticAssertDecl(LAST_DATE_SERIAL - FIRST_DATE_SERIAL <= PG_INT32_MAX,
                 "every day count between two PostgreSQL dates fits 32 bits");

/* Raises the error for an infinite date or timestamp (`what`: "date",
 * "timestamp"): argument `argument` (1-based) of SQL function `function`
 * has no serial. */
pg_attribute_noreturn() void mirval16_pg_infinite(const char *function, int argument,
                                                  const char *what);

/* Raises the error for an integer that does not fit the export's 16-bit
 * parameter: argument `argument` (1-based, `what` says what it is). */
pg_attribute_noreturn() void mirval16_pg_int16_out_of_range(const char *function, int argument,
                                                            const char *what, int32 value);

/* The serial of a date argument; an error for infinity.  Every finite
 * PostgreSQL date has a 32-bit serial (above), so there is no other
 * case. */
static inline int32 mirval16_pg_serial_of(DateADT date, const char *function, int argument) {
    if (unlikely(DATE_NOT_FINITE(date)))
        mirval16_pg_infinite(function, argument, "date");
    /* [FIRST_DATE_SERIAL, LAST_DATE_SERIAL]: a DateADT is a valid date
     * (PostgreSQL checks each one it reads), in int64 against overflow. */
    return (int32) ((int64) date + SERIAL_OF_POSTGRES_EPOCH);
}

/* The date of a serial from 1 to 9999999 (an export's answer, or one that
 * LONGTODATE converts): the serial less 36526, in [-36525, 9963473], a
 * valid DateADT. */
static inline DateADT mirval16_pg_date_of(int32 serial) {
    return (DateADT) (serial - SERIAL_OF_POSTGRES_EPOCH);
}

/* A timestamp counts microseconds from 2000-01-01 00:00; the day of any
 * int64 count, from 2000-01-01, lies within +-INT64_MAX / USECS_PER_DAY
 * (106751991), so its serial always fits 32 bits. */
StaticAssertDecl(PG_INT64_MAX / USECS_PER_DAY + SERIAL_OF_POSTGRES_EPOCH <= PG_INT32_MAX,
                 "the serial of every timestamp's date fits 32 bits");

/* The serial of a timestamp argument's date, and its time of day in
 * microseconds, [0, USECS_PER_DAY); an error for infinity. */
static inline int32 mirval16_pg_serial_of_timestamp(Timestamp timestamp, const char *function,
                                                    int argument, int64 *time_of_day) {
    int64 day;   /* [-106751991, 106751991]: days from 2000-01-01 */
    int64 time;  /* (-USECS_PER_DAY, USECS_PER_DAY), then [0, USECS_PER_DAY) */
    if (unlikely(TIMESTAMP_NOT_FINITE(timestamp)))
        mirval16_pg_infinite(function, argument, "timestamp");
    /* C divides towards zero: a time before 2000-01-01 00:00 belongs to
     * the day before the quotient's. */
    day = timestamp / USECS_PER_DAY;
    time = timestamp - day * USECS_PER_DAY;
    if (time < 0) {
        day -= 1;
        time += USECS_PER_DAY;
    }
    *time_of_day = time;
    return (int32) (day + SERIAL_OF_POSTGRES_EPOCH);
}

/* The timestamp of a serial from 1 to 2958465 (an export's answer) at a
 * time of day in [0, USECS_PER_DAY): within 1899-12-31 .. 9999-12-31, a
 * valid timestamp. */
static inline Timestamp mirval16_pg_timestamp_of(int32 serial, int64 time_of_day) {
    return (Timestamp) (serial - SERIAL_OF_POSTGRES_EPOCH) * USECS_PER_DAY + time_of_day;
}

/* The serial of a timestamptz argument's date in the session's TimeZone
 * and its local time of day there, [0, USECS_PER_DAY); an error for
 * infinity (timestamps.c). */
int32 mirval16_pg_serial_of_timestamptz(TimestampTz timestamp, const char *function,
                                        int argument, int64 *time_of_day);

/* The timestamptz of a serial from 1 to 2958465 at a local time of day in
 * [0, USECS_PER_DAY) in the session's TimeZone: the moment that
 * timestamptz + interval gives for that local date and time, a time that a
 * change to summer time skips read with the offset from before the change
 * (timestamps.c). */
TimestampTz mirval16_pg_timestamptz_of(int32 serial, int64 time_of_day);

/* A 16-bit argument of an export, or the range error. */
static inline int16 mirval16_pg_int16_argument(int32 value, const char *function, int argument,
                                               const char *what) {
    if (unlikely(value < PG_INT16_MIN || value > PG_INT16_MAX))
        mirval16_pg_int16_out_of_range(function, argument, what, value);
    return (int16) value;
}

/* Raises the error for an interval code outside IV_YEAR .. IV_QUARTER. */
pg_attribute_noreturn() void mirval16_pg_unknown_interval_code(const char *function, int argument,
                                                               int32 value);

/* The interval code argument of a code form (LNGDATEADD2 ..), IV_YEAR ..
 * IV_QUARTER; any other integer, IV_NONE (0) included, is an error, never
 * a 0 or a NULL. */
static inline int16 mirval16_pg_interval_code_argument(int32 value, const char *function,
                                                       int argument) {
    if (unlikely(!interval_code_is_known(value)))
        mirval16_pg_unknown_interval_code(function, argument, value);
    return (int16) value;  /* [1, 7] */
}

/*
 * The interval code that the text argument `argument` (0-based) of the
 * call names for `function` of interval_names.h (the names every host
 * shares: the library's strings and the long names, in either case), for
 * the code exports.  A text that names no interval is an error (SQLSTATE
 * 22023) that quotes it and lists the names; so is a text longer than the
 * string export reads (INTERVAL_TEXT_LIMIT bytes), refused by its raw size
 * before it is detoasted or read.
 *
 * When the interval is a constant of the query, as it nearly always is,
 * the call site (FmgrInfo) keeps its code in fn_extra, and every row after
 * the first uses that code without looking at the argument.
 */
int16 mirval16_pg_interval_code(FunctionCallInfo fcinfo, int argument, IntervalFunction function,
                                const char *name);

#endif /* MIRVAL16_PG_H */
