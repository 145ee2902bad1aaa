/*
 * part.c - LNGDATEPART and LNGDATEPART2 for serials and for dates.
 *
 * The serial forms answer what the export answers, 0 included; every part
 * is at least 1, so the date forms answer NULL where the export answers 0
 * (a date outside 1899-12-31 .. 9999-12-31).  An interval text or code
 * that names no interval is an error (mirval16_pg.h).
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatepart2_date);

/* LNGDATEPART(text, integer) -> integer */
Datum pg_mirval16_lngdatepart_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART");
    PG_RETURN_INT32(LNGDATEPART2(code, PG_GETARG_INT32(1)));
}

/* LNGDATEPART(text, date) -> integer */
Datum pg_mirval16_lngdatepart_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_PART, "LNGDATEPART");
    int32 serial;
    int32 part;  /* [0, 9999] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(1), "LNGDATEPART", 2, &serial))
        PG_RETURN_NULL();
    part = LNGDATEPART2(code, serial);
    if (part == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(part);
}

/* LNGDATEPART2(integer, integer) -> integer */
Datum pg_mirval16_lngdatepart2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1);
    PG_RETURN_INT32(LNGDATEPART2(code, PG_GETARG_INT32(1)));
}

/* LNGDATEPART2(integer, date) -> integer */
Datum pg_mirval16_lngdatepart2_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEPART2", 1);
    int32 serial;
    int32 part;  /* [0, 9999] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(1), "LNGDATEPART2", 2, &serial))
        PG_RETURN_NULL();
    part = LNGDATEPART2(code, serial);
    if (part == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(part);
}
