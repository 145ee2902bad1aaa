/*
 * calendar.c - PostgreSQL's own calendar for DATETOLONG and LONGTODATE:
 * the year, month and day of a date and back (j2date and date2j, on
 * Julian day numbers).  Kept apart from mirval16.h: utils/datetime.h
 * defines macros named YEAR, MONTH and DAY.
 */
#include "mirval16_pg.h"

#include "utils/datetime.h"

void mirval16_pg_split_date(DateADT date, int *year, int *month, int *day) {
    /* A finite date's Julian day is in [0, DATE_END_JULIAN): no overflow. */
    j2date((int) date + POSTGRES_EPOCH_JDATE, year, month, day);
}

DateADT mirval16_pg_make_date(int year, int month, int day) {
    return (DateADT) (date2j(year, month, day) - POSTGRES_EPOCH_JDATE);
}
