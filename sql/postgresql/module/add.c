/*
 * add.c - LNGDATEADD and LNGDATEADD2 for serials, dates, timestamps and
 * timestamptz.
 *
 * The serial forms answer what the export answers, 0 included; the other
 * forms answer NULL where the export answers 0 (no date: outside
 * 1899-12-31 .. 9999-12-31).  A timestamp keeps its time of day, a
 * timestamptz its local time of day in the session's TimeZone
 * (mirval16_pg.h).  An interval text or code that names no interval is an
 * error (mirval16_pg.h); a text is answered by the code export for the
 * code it names.
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_timestamptz);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_timestamptz);

/* The forms on a day of argument 3: `number` (argument 2) intervals of
 * `code` after it, or NULL for no date. */

static Datum add_to_date(FunctionCallInfo fcinfo, int16 code, const char *function) {
    const int32 serial = mirval16_pg_serial_of(PG_GETARG_DATEADT(2), function, 3);
    const int32 reached = LNGDATEADD2(code, PG_GETARG_INT32(1), serial);  /* [0, 2958465] */
    if (reached == 0)
        PG_RETURN_NULL();
    PG_RETURN_DATEADT(mirval16_pg_date_of(reached));
}

static Datum add_to_timestamp(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* [0, USECS_PER_DAY) */
    const int32 serial = mirval16_pg_serial_of_timestamp(PG_GETARG_TIMESTAMP(2), function, 3,
                                                         &time_of_day);
    const int32 reached = LNGDATEADD2(code, PG_GETARG_INT32(1), serial);  /* [0, 2958465] */
    if (reached == 0)
        PG_RETURN_NULL();
    PG_RETURN_TIMESTAMP(mirval16_pg_timestamp_of(reached, time_of_day));
}

static Datum add_to_timestamptz(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* [0, USECS_PER_DAY), local */
    const int32 serial = mirval16_pg_serial_of_timestamptz(PG_GETARG_TIMESTAMPTZ(2), function, 3,
                                                           &time_of_day);
    const int32 reached = LNGDATEADD2(code, PG_GETARG_INT32(1), serial);  /* [0, 2958465] */
    if (reached == 0)
        PG_RETURN_NULL();
    PG_RETURN_TIMESTAMPTZ(mirval16_pg_timestamptz_of(reached, time_of_day));
}

/* LNGDATEADD(text, integer, integer) -> integer */
Datum pg_mirval16_lngdateadd_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD");
    PG_RETURN_INT32(LNGDATEADD2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEADD(text, integer, date) -> date */
Datum pg_mirval16_lngdateadd_date(PG_FUNCTION_ARGS) {
    return add_to_date(fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD"),
                       "LNGDATEADD");
}

/* LNGDATEADD(text, integer, timestamp) -> timestamp */
Datum pg_mirval16_lngdateadd_timestamp(PG_FUNCTION_ARGS) {
    return add_to_timestamp(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD"), "LNGDATEADD");
}

/* LNGDATEADD(text, integer, timestamptz) -> timestamptz */
Datum pg_mirval16_lngdateadd_timestamptz(PG_FUNCTION_ARGS) {
    return add_to_timestamptz(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD"), "LNGDATEADD");
}

/* LNGDATEADD2(integer, integer, integer) -> integer */
Datum pg_mirval16_lngdateadd2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1);
    PG_RETURN_INT32(LNGDATEADD2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEADD2(integer, integer, date) -> date */
Datum pg_mirval16_lngdateadd2_date(PG_FUNCTION_ARGS) {
    return add_to_date(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1),
        "LNGDATEADD2");
}

/* LNGDATEADD2(integer, integer, timestamp) -> timestamp */
Datum pg_mirval16_lngdateadd2_timestamp(PG_FUNCTION_ARGS) {
    return add_to_timestamp(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1),
        "LNGDATEADD2");
}

/* LNGDATEADD2(integer, integer, timestamptz) -> timestamptz */
Datum pg_mirval16_lngdateadd2_timestamptz(PG_FUNCTION_ARGS) {
    return add_to_timestamptz(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1),
        "LNGDATEADD2");
}
