/*
 * add.c - LNGDATEADD and LNGDATEADD2 for serials and for dates.
 *
 * The serial forms answer what the export answers, 0 included; the date
 * forms answer NULL where the export answers 0 (no date: outside
 * 1899-12-31 .. 9999-12-31).  An interval text or code that names no
 * interval is an error (mirval16_pg.h); a text is answered by the code
 * export for the code it names.
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdateadd2_date);

/* LNGDATEADD(text, integer, integer) -> integer */
Datum pg_mirval16_lngdateadd_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD");
    PG_RETURN_INT32(LNGDATEADD2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEADD(text, integer, date) -> date */
Datum pg_mirval16_lngdateadd_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_ADD, "LNGDATEADD");
    int32 serial;
    int32 reached;  /* [0, 2958465] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(2), "LNGDATEADD", 3, &serial))
        PG_RETURN_NULL();
    reached = LNGDATEADD2(code, PG_GETARG_INT32(1), serial);
    if (reached == 0)
        PG_RETURN_NULL();
    PG_RETURN_DATEADT(mirval16_pg_date_of(reached));
}

/* LNGDATEADD2(integer, integer, integer) -> integer */
Datum pg_mirval16_lngdateadd2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1);
    PG_RETURN_INT32(LNGDATEADD2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEADD2(integer, integer, date) -> date */
Datum pg_mirval16_lngdateadd2_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEADD2", 1);
    int32 serial;
    int32 reached;  /* [0, 2958465] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(2), "LNGDATEADD2", 3, &serial))
        PG_RETURN_NULL();
    reached = LNGDATEADD2(code, PG_GETARG_INT32(1), serial);
    if (reached == 0)
        PG_RETURN_NULL();
    PG_RETURN_DATEADT(mirval16_pg_date_of(reached));
}
