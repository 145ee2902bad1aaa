/*
 * part.c - LNGDATEPART and LNGDATEPART2 for serials, dates, timestamps and
 * timestamptz.
 *
 * The serial forms answer what the export answers, 0 included; every part
 * is at least 1, so the other forms answer NULL where the export answers
 * 0 (a date outside 1899-12-31 .. 9999-12-31).  A timestamp's part is its
 * date's, a timestamptz's that of its date in the session's TimeZone
 * (mirval16_pg.h).  An interval text or code that names no interval is an
 * error (mirval16_pg.h).
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_timestamptz);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_timestamp);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_timestamptz);

/* The part `code` of the serial's date, or NULL for none. */
static Datum part_of(FunctionCallInfo fcinfo, int16 code, int32 serial) {
    const int32 part = LNGDATEPART2(code, serial);  /* [0, 9999] */
    if (part == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(part);
}

/* The forms on the day of argument 2. */

static Datum part_of_date(FunctionCallInfo fcinfo, int16 code, const char *function) {
    return part_of(fcinfo, code, mirval16_pg_serial_of(PG_GETARG_DATEADT(1), function, 2));
}

static Datum part_of_timestamp(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* unused: the date alone has parts */
    return part_of(fcinfo, code,
                   mirval16_pg_serial_of_timestamp(PG_GETARG_TIMESTAMP(1), function, 2,
                                                   &time_of_day));
}

static Datum part_of_timestamptz(FunctionCallInfo fcinfo, int16 code, const char *function) {
    int64 time_of_day;  /* unused: the date alone has parts */
    return part_of(fcinfo, code,
                   mirval16_pg_serial_of_timestamptz(PG_GETARG_TIMESTAMPTZ(1), function, 2,
                                                     &time_of_day));
}

/* LNGDATEPART(text, integer) -> integer */
Datum pg_mirval16_lngdatepart_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART");
    PG_RETURN_INT32(LNGDATEPART2(code, PG_GETARG_INT32(1)));
}

/* LNGDATEPART(text, date) -> integer */
Datum pg_mirval16_lngdatepart_date(PG_FUNCTION_ARGS) {
    return part_of_date(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART"),
        "LNGDATEPART");
}

/* LNGDATEPART(text, timestamp) -> integer */
Datum pg_mirval16_lngdatepart_timestamp(PG_FUNCTION_ARGS) {
    return part_of_timestamp(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART"),
        "LNGDATEPART");
}

/* LNGDATEPART(text, timestamptz) -> integer */
Datum pg_mirval16_lngdatepart_timestamptz(PG_FUNCTION_ARGS) {
    return part_of_timestamptz(
        fcinfo, mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART"),
        "LNGDATEPART");
}

/* LNGDATEPART2(integer, integer) -> integer */
Datum pg_mirval16_lngdatepart2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1);
    PG_RETURN_INT32(LNGDATEPART2(code, PG_GETARG_INT32(1)));
}

/* LNGDATEPART2(integer, date) -> integer */
Datum pg_mirval16_lngdatepart2_date(PG_FUNCTION_ARGS) {
    return part_of_date(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1),
        "LNGDATEPART2");
}

/* LNGDATEPART2(integer, timestamp) -> integer */
Datum pg_mirval16_lngdatepart2_timestamp(PG_FUNCTION_ARGS) {
    return part_of_timestamp(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1),
        "LNGDATEPART2");
}

/* LNGDATEPART2(integer, timestamptz) -> integer */
Datum pg_mirval16_lngdatepart2_timestamptz(PG_FUNCTION_ARGS) {
    return part_of_timestamptz(
        fcinfo, mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1),
        "LNGDATEPART2");
}
