/*
 * fields.c - the conversions: LNGYEAR, LNGMONTH and LNGDAY for serials and
 * dates, LNGDATESERIAL, DATETOLONG and LONGTODATE.
 *
 * Integer forms answer what the export answers, 0 included; a function
 * that takes or gives a date answers NULL where the export answers 0 (or
 * FALSE): a serial outside 1 .. 9999999 for LONGTODATE and the parts, a
 * date outside 1899-12-31 .. 9999-12-31 for DATETOLONG.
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

/* LNGYEAR(integer) -> integer */
Datum pg_mirval16_lngyear_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGYEAR(PG_GETARG_INT32(0)));
}

/* LNGYEAR(date) -> integer */
Datum pg_mirval16_lngyear_date(PG_FUNCTION_ARGS) {
    int32 serial;
    int16 year;  /* [0, 29279] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGYEAR", 1, &serial))
        PG_RETURN_NULL();
    year = LNGYEAR(serial);
    if (year == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(year);
}

/* LNGMONTH(integer) -> integer */
Datum pg_mirval16_lngmonth_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGMONTH(PG_GETARG_INT32(0)));
}

/* LNGMONTH(date) -> integer */
Datum pg_mirval16_lngmonth_date(PG_FUNCTION_ARGS) {
    int32 serial;
    int16 month;  /* [0, 12] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGMONTH", 1, &serial))
        PG_RETURN_NULL();
    month = LNGMONTH(serial);
    if (month == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(month);
}

/* LNGDAY(integer) -> integer */
Datum pg_mirval16_lngday_serial(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(LNGDAY(PG_GETARG_INT32(0)));
}

/* LNGDAY(date) -> integer */
Datum pg_mirval16_lngday_date(PG_FUNCTION_ARGS) {
    int32 serial;
    int16 day;  /* [0, 31] */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "LNGDAY", 1, &serial))
        PG_RETURN_NULL();
    day = LNGDAY(serial);
    if (day == 0)
        PG_RETURN_NULL();
    PG_RETURN_INT32(day);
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
    int32 serial;
    /* serial - 1 in [0, 2958464] for serial in [1, 2958465]: one unsigned
     * comparison (serial below 1 wraps to above 2^31). */
    if (!mirval16_pg_serial_of(PG_GETARG_DATEADT(0), "DATETOLONG", 1, &serial) ||
        (uint32) serial - 1u >= (uint32) MIRVAL16_MAXSERIAL)
        PG_RETURN_NULL();
    PG_RETURN_INT32(serial);
}

/* LONGTODATE(integer) -> date; NULL for a serial outside 1 .. 9999999. */
Datum pg_mirval16_longtodate(PG_FUNCTION_ARGS) {
    const int32 serial = PG_GETARG_INT32(0);
    if ((uint32) serial - 1u >= (uint32) LAST_CONVERTIBLE_SERIAL)  /* as in DATETOLONG */
        PG_RETURN_NULL();
    PG_RETURN_DATEADT(mirval16_pg_date_of(serial));
}
