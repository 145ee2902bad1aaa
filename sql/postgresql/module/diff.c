/*
 * diff.c - LNGDATEDIFF and LNGDATEDIFF2 for serials and for dates.
 *
 * The serial forms answer what the export answers, 0 included.  Between
 * dates a 0 is also a count (two days of the same month, say), so the date
 * forms answer NULL only where the 0 is no answer: months, quarters or
 * years between dates either of which lies outside 1899-12-31 ..
 * 29279-01-23 (diff_zero.h).  An interval text or code that names no
 * interval is an error (mirval16_pg.h).
 */
#include "mirval16_pg.h"

PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff_date);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_serial);
PG_FUNCTION_INFO_V1(pg_mirval16_lngdatediff2_date);

/* LNGDATEDIFF(text, integer, integer) -> integer */
Datum pg_mirval16_lngdatediff_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF");
    PG_RETURN_INT32(LNGDATEDIFF2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEDIFF(text, date, date) -> integer */
Datum pg_mirval16_lngdatediff_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code(fcinfo, 0, INTERVAL_FOR_DIFF, "LNGDATEDIFF");
    int32 serial1;
    int32 serial2;
    int32 count;
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(1), "LNGDATEDIFF", 2, &serial1) ||
        !mirval16_pg_serial_of(PG_GETARG_DATEADT(2), "LNGDATEDIFF", 3, &serial2))
        PG_RETURN_NULL();
    count = LNGDATEDIFF2(code, serial1, serial2);
    if (count == 0 && !diff_zero_is_count(diff2_counting(code), serial1, serial2))
        PG_RETURN_NULL();
    PG_RETURN_INT32(count);
}

/* LNGDATEDIFF2(integer, integer, integer) -> integer */
Datum pg_mirval16_lngdatediff2_serial(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1);
    PG_RETURN_INT32(LNGDATEDIFF2(code, PG_GETARG_INT32(1), PG_GETARG_INT32(2)));
}

/* LNGDATEDIFF2(integer, date, date) -> integer */
Datum pg_mirval16_lngdatediff2_date(PG_FUNCTION_ARGS) {
    const int16 code = mirval16_pg_interval_code_argument(PG_GETARG_INT32(0), "LNGDATEDIFF2", 1);
    int32 serial1;
    int32 serial2;
    int32 count;
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(1), "LNGDATEDIFF2", 2, &serial1) ||
        !mirval16_pg_serial_of(PG_GETARG_DATEADT(2), "LNGDATEDIFF2", 3, &serial2))
        PG_RETURN_NULL();
    count = LNGDATEDIFF2(code, serial1, serial2);
    if (count == 0 && !diff_zero_is_count(diff2_counting(code), serial1, serial2))
        PG_RETURN_NULL();
    PG_RETURN_INT32(count);
}
