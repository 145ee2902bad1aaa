/*
 * fields.c - the conversions: LNGYEAR, LNGMONTH and LNGDAY for serials,
 * dates, timestamps and timestamptz, LNGDATESERIAL, DATETOLONG and
 * LONGTODATE (each with its one form, so that an untyped literal finds
 * it).
 *
 * Integer forms answer what the export answers, 0 included; a function
 * that takes or gives a date answers NULL where the export answers 0 (or
 * FALSE): a serial outside 1 .. 9999999 for LONGTODATE and the parts, a
 * date outside 1899-12-31 .. 9999-12-31 for DATETOLONG.  A timestamp
 * stands for its date, a timestamptz for its date in the session's
 * TimeZone (mirval16_pg.h).
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngyear_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngyear_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngmonth_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngmonth_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngday_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngday_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateserial);
PG_FUNCTION_INFO_V1(pg_mirval16_datetolong);
PG_FUNCTION_INFO_V1(pg_mirval16_longtodate);
PG_FUNCTION_INFO_V1(pg_mirval16_lngyear_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngyear_timestamptz);
PG_FUNCTION_INFO_V1(pg_mirval16_lngmonth_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngmonth_timestamptz);
PG_FUNCTION_INFO_V1(pg_mirval16_lngday_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngday_timestamptz);

/* The serial of the date of the timestamp or timestamptz argument 1. */
static int32 serial_of_timestamp(FunctionCallInfo fcinfo, const char *function) {
    int64 time_of_day;  /* unused */
    return mirval16_pg_serial_of_timestamp(PG_GETARG_TIMESTAMP(0), function, 1, &time_of_day);
}
static int32 serial_of_timestamptz(FunctionCallInfo fcinfo, const char *function) {
    int64 time_of_day;  /* unused */
    return mirval16_pg_serial_of_timestamptz(PG_GETARG_TIMESTAMPTZ(0), function, 1, &time_of_day);
}

/* An export's year, month or day, NULL for its 0 (no date). */
static Datum field_or_null(FunctionCallInfo fcinfo, int16 field) {
    if (field == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(field);
}

/* The serial of a date in 1899-12-31 .. 9999-12-31, NULL for any other:
 * serial - 1 in [0, 2958464] for serial in [1, 2958465], one unsigned
 * comparison (a serial below 1 wraps to above 2^31). */
static Datum serial_or_null(FunctionCallInfo fcinfo, int32 serial) {
    if ((uint32) serial - 1u >= (uint32) MIRVAL16_MAXSERIAL)
        PG_RETURN_NULL();
    PG_RETURN_INT32(serial);
}

/* LNGYEAR(integer) -> integer */
Datum pg_mirval16_lngyear_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGYEAR(PG_GETARG_INT32(0)));
}

/* LNGYEAR(date) -> integer */
Datum pg_mirval16_lngyear_date(PG_FUNCTION_ARGS) {
    const int32 serial = mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGYEAR", 1);
    return field_or_null(fcinfo, LNGYEAR(serial));  /* [0, 29279] */
}

/* LNGYEAR(timestamp) -> integer */
Datum pg_mirval16_lngyear_timestamp(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGYEAR(serial_of_timestamp(fcinfo, "LNGYEAR")));
}

/* LNGYEAR(timestamptz) -> integer */
Datum pg_mirval16_lngyear_timestamptz(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGYEAR(serial_of_timestamptz(fcinfo, "LNGYEAR")));
}

/* LNGMONTH(integer) -> integer */
Datum pg_mirval16_lngmonth_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGMONTH(PG_GETARG_INT32(0)));
}

/* LNGMONTH(date) -> integer */
Datum pg_mirval16_lngmonth_date(PG_FUNCTION_ARGS) {
    const int32 serial = mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGMONTH", 1);
    return field_or_null(fcinfo, LNGMONTH(serial));  /* [0, 12] */
}

/* LNGMONTH(timestamp) -> integer */
Datum pg_mirval16_lngmonth_timestamp(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGMONTH(serial_of_timestamp(fcinfo, "LNGMONTH")));
}

/* LNGMONTH(timestamptz) -> integer */
Datum pg_mirval16_lngmonth_timestamptz(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGMONTH(serial_of_timestamptz(fcinfo, "LNGMONTH")));
}

/* LNGDAY(integer) -> integer */
Datum pg_mirval16_lngday_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGDAY(PG_GETARG_INT32(0)));
}

/* LNGDAY(date) -> integer */
Datum pg_mirval16_lngday_date(PG_FUNCTION_ARGS) {
    const int32 serial = mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGDAY", 1);
    return field_or_null(fcinfo, LNGDAY(serial));  /* [0, 31] */
}

/* LNGDAY(timestamp) -> integer */
Datum pg_mirval16_lngday_timestamp(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGDAY(serial_of_timestamp(fcinfo, "LNGDAY")));
}

/* LNGDAY(timestamptz) -> integer */
Datum pg_mirval16_lngday_timestamptz(PG_FUNCTION_ARGS) {
    return field_or_null(fcinfo, LNGDAY(serial_of_timestamptz(fcinfo, "LNGDAY")));
}

/* LNGDATESERIAL(integer, integer, integer) -> integer: the export takes
 * 16-bit values, so a wider one is an error rather than wrapped round. */
Datum pg_mirval16_lngdateserial(PG_FUNCTION_ARGS) {
    const int16 year = mirval16_pg_int16_argument(PG_GETARG_INT32(0), "LNGDATESERIAL", 1, "year");
    const int16 month = mirval16_pg_int16_argument(PG_GETARG_INT32(1), "LNGDATESERIAL", 2, "month");
    const int16 day = mirval16_pg_int16_argument(PG_GETARG_INT32(2), "LNGDATESERIAL", 3, "day");
    PG_RETURN_INT32(LNGDATESERIAL(year, month, day));
}

/*
 * DATETOLONG and LONGTODATE convert between a date and its serial, which is
 * the date less 1899-12-30 by definition (mirval16.h: serial n is the day n
 * days after 1899-12-30), as every date form of the other functions does
 * too.  The exports would build a date record only for it to be taken
 * apart again: the conversion is the subtraction, with the ranges of the
 * exports - DATETOLONG answers for 1899-12-31 .. 9999-12-31, LONGTODATE
 * for the serials 1 .. 9999999 - so that it costs no more than
 * PostgreSQL's own date arithmetic.  The tests check both against the
 * exports' records (exports.sql) and over every date (sweep.sql).
 */

/* DATETOLONG(date) -> integer; NULL outside 1899-12-31 .. 9999-12-31. */
Datum pg_mirval16_datetolong(PG_FUNCTION_ARGS) {
    return serial_or_null(fcinfo,
                          mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "DATETOLONG", 1));
}

/* LONGTODATE(integer) -> date; NULL for a serial outside 1 .. 9999999. */
Datum pg_mirval16_longtodate(PG_FUNCTION_ARGS) {
    const int32 serial = PG_GETARG_INT32(0);
    if ((uint32) serial - 1u >= (uint32) MIRVAL16_MAXCONVERTIBLE)  /* as serial_or_null */
        PG_RETURN_NULL();
    PG_RETURN_DATEADT(mirval16_pg_date_of(serial));
}
