/*
 * diff.c - LNGDATEDIFF and LNGDATEDIFF2 for serials, dates, timestamps and
 * timestamptz.
 *
 * The serial forms answer what the export answers, 0 included.  Between
 * dates a 0 is also a count (two days of the same month, say), so the
 * other forms answer NULL only where the 0 is no answer: months, quarters
 * or years between dates either of which lies outside 1899-12-31 ..
 * 29279-01-23 (diff_zero.h).  A timestamp counts from its date, a
 * timestamptz from its date in the session's TimeZone (mirval16_pg.h); the
 * time of day plays no part.  An interval text or code that names no
 * interval is an error (mirval16_pg.h).
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_timestamptz);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_timestamptz);

/* The count of intervals of `code` from the day of serial1 to that of
 * serial2, or NULL where its 0 is no answer. */
static Datum count_between(FunctionCallInfo fcinfo, int16 code, int32 serial1, int32 serial2) {
    const int32 count = LNGDATEDIFF2(code, serial1, serial2);
    if (count == 0 && !diff_zero_is_count(code, serial1, serial2))
        PG_RETURN_NULL();
    PG_RETURN_INT32(count);
}

/* The forms on the days of arguments 2 and 3. */

static Datum diff_of_dates(FunctionCallInfo fcinfo, int16 code, const char *function) {
    const int32 serial1 = mirval16_pg_serial_of(PG_GETARG_DATEADT(1), function, 2);
    const int32 serial2 = mirval16_pg_serial_of(PG_GETARG_DATEADT(2), function, 3);
    return count_between(fcinfo, code, serial1, serial2);
}

static Datum diff_of_timestamps(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* unused: the date alone counts */
    const int32 serial1 =
        mirval16_pg_serial_of_timestamp(PG_GETARG_TIMESTAMP(1), function, 2, &time_of_day);
    const int32 serial2 =
        mirval16_pg_serial_of_timestamp(PG_GETARG_TIMESTAMP(2), function, 3, &time_of_day);
    return count_between(fcinfo, code, serial1, serial2);
}

static Datum diff_of_timestamptzs(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* unused: the date alone counts */
    const int32 serial1 =
        mirval16_pg_serial_of_timestamptz(PG_GETARG_TIMESTAMPTZ(1), function, 2, &time_of_day);
    const int32 serial2 =
        mirval16_pg_serial_of_timestamptz(PG_GETARG_TIMESTAMPTZ(2), function, 3, &time_of_day);
    return count_between(fcinfo, code, serial1, serial2);
}

/* LNGDATEDIFF(text, integer, integer) -> integer */
Datum pg_mirval16_lngdatediff_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF");
    PG_RETURN_INT32(LNGDATEDIFF2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEDIFF(text, date, date) -> integer */
Datum pg_mirval16_lngdatediff_date(PG_FUNCTION_ARGS) {
    return diff_of_dates(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF"),
        "LNGDATEDIFF");
}

/* LNGDATEDIFF(text, timestamp, timestamp) -> integer */
Datum pg_mirval16_lngdatediff_timestamp(PG_FUNCTION_ARGS) {
    return diff_of_timestamps(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF"),
        "LNGDATEDIFF");
}

/* LNGDATEDIFF(text, timestamptz, timestamptz) -> integer */
Datum pg_mirval16_lngdatediff_timestamptz(PG_FUNCTION_ARGS) {
    return diff_of_timestamptzs(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF"),
        "LNGDATEDIFF");
}

/* LNGDATEDIFF2(integer, integer, integer) -> integer */
Datum pg_mirval16_lngdatediff2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1);
    PG_RETURN_INT32(LNGDATEDIFF2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEDIFF2(integer, date, date) -> integer */
Datum pg_mirval16_lngdatediff2_date(PG_FUNCTION_ARGS) {
    return diff_of_dates(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1),
        "LNGDATEDIFF2");
}

/* LNGDATEDIFF2(integer, timestamp, timestamp) -> integer */
Datum pg_mirval16_lngdatediff2_timestamp(PG_FUNCTION_ARGS) {
    return diff_of_timestamps(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1),
        "LNGDATEDIFF2");
}

/* LNGDATEDIFF2(integer, timestamptz, timestamptz) -> integer */
Datum pg_mirval16_lngdatediff2_timestamptz(PG_FUNCTION_ARGS) {
    return diff_of_timestamptzs(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1),
        "LNGDATEDIFF2");
}
