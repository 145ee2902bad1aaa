/*
 * timestamps.c - a timestamptz's date and time in the session's TimeZone,
 * and back (mirval16_pg.h).
 *
 * A timestamptz is a moment; its date is the one of the session's
 * TimeZone, as timestamptz::date and extract(... from timestamptz) read
 * it.  Adding keeps the local time of day, as timestamptz + interval does:
 * the new local date and time are read back into a moment with the
 * offset that TimeZone gives them there (PostgreSQL's own
 * DetermineTimeZoneOffset, so that a time which a change to summer time
 * skips, or which a change back makes twice, is read as the built-in reads
 * it).
 */
#include "mirval16_pg.h"

#include "utils/datetime.h"

int32 mirval16_pg_serial_of_timestamptz(TimestampTz timestamp, const char *function,
                                        int argument, struct pg_tm *local, fsec_t *fraction) {
    int offset;  /* seconds west of Greenwich, of TimeZone at that moment */
    if (unlikely(TIMESTAMP_NOT_FINITE(timestamp)))
        mirval16_pg_infinite(function, argument, "timestamp");
    if (unlikely(timestamp2tm(timestamp, &offset, local, fraction, NULL, NULL) != 0))
        ereport(ERROR,
                (errcode(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE),
                 errmsg("%s: argument %d: timestamp out of range", function, argument)));
    /* A local date of a valid timestamptz lies within a day of
     * 4714-11-24 BC .. 294276-12-31: its Julian day, less the one of
     * 2000-01-01, within [-2451546, 106741827], and the serial with it
     * (mirval16_pg_serial_of_timestamp). */
    return date2j(local->tm_year, local->tm_mon, local->tm_mday) - POSTGRES_EPOCH_JDATE +
           SERIAL_OF_POSTGRES_EPOCH;
}

TimestampTz mirval16_pg_timestamptz_of(int32 serial, struct pg_tm *local, fsec_t fraction) {
    int offset;  /* seconds west of Greenwich, of TimeZone at the new local time */
    TimestampTz moment;
    j2date(serial - SERIAL_OF_POSTGRES_EPOCH + POSTGRES_EPOCH_JDATE, &local->tm_year,
           &local->tm_mon, &local->tm_mday);
    offset = DetermineTimeZoneOffset(local, session_timezone);
    /* 1899-12-31 .. 9999-12-31 at any time of day and offset lies within
     * timestamptz's range: no error is possible here. */
    if (unlikely(tm2timestamp(local, fraction, &offset, &moment) != 0))
        ereport(ERROR,
                (errcode(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE), errmsg("timestamp out of range")));
    return moment;
}
