/*
 * timestamps.c - a timestamptz's local date and time of day in the
 * session's TimeZone, and back (mirval16_pg.h).
 *
 * A timestamptz is a moment; its date is the one of the session's
 * TimeZone, as timestamptz::date and extract(... from timestamptz) read
 * it: the moment plus TimeZone's offset from Greenwich at that moment
 * (pg_localtime, which timestamp2tm calls for them; the broken-down UTC
 * time that timestamp2tm computes first is not needed here).  Adding keeps
 * the local time of day, as timestamptz + interval does: the new local
 * date and time are read back into a moment with the offset that TimeZone
 * gives them there (DetermineTimeZoneOffset, as timestamptz + interval
 * reads them, so that a time which a change to summer time skips, or which
 * a change back makes twice, is read as the built-in reads it).
 */
#include "mirval16_pg.h"

#include "utils/datetime.h"

/* The Unix epoch in seconds from 2000-01-01 00:00 UTC, PostgreSQL's. */
#define UNIX_EPOCH_SECONDS ((int64) (UNIX_EPOCH_JDATE - POSTGRES_EPOCH_JDATE) * SECS_PER_DAY)

int32 mirval16_pg_serial_of_timestamptz(TimestampTz timestamp, const char *function,
                                        int argument, int64 *time_of_day) {
    pg_time_t seconds;  /* the whole seconds since 1970-01-01 UTC, rounded down */
    const struct pg_tm *local;
    if (unlikely(TIMESTAMP_NOT_FINITE(timestamp)))
        mirval16_pg_infinite(function, argument, "timestamp");
    seconds = timestamp / USECS_PER_SEC;
    if (timestamp % USECS_PER_SEC < 0)
        seconds -= 1;
    seconds -= UNIX_EPOCH_SECONDS;
    /* Never NULL for a valid timestamptz: timestamp2tm reads it as is. */
    local = pg_localtime(&seconds, session_timezone);
    /* A valid timestamptz lies within [MIN_TIMESTAMP, END_TIMESTAMP), some
     * 8 days from either end of int64, and an offset within a day: the sum
     * fits, and is read as a timestamp's local date and time. */
    return mirval16_pg_serial_of_timestamp(timestamp + local->tm_gmtoff * USECS_PER_SEC,
                                           function, argument, time_of_day);
}

TimestampTz mirval16_pg_timestamptz_of(int32 serial, int64 time_of_day) {
    struct pg_tm local;
    int64 seconds = time_of_day / USECS_PER_SEC;  /* [0, 86399] */
    int offset;  /* seconds west of Greenwich, of TimeZone at the new local time */
    j2date(serial - SERIAL_OF_POSTGRES_EPOCH + POSTGRES_EPOCH_JDATE, &local.tm_year, &local.tm_mon,
           &local.tm_mday);
    local.tm_hour = (int) (seconds / SECS_PER_HOUR);
    local.tm_min = (int) (seconds / SECS_PER_MINUTE % MINS_PER_HOUR);
    local.tm_sec = (int) (seconds % SECS_PER_MINUTE);
    local.tm_isdst = -1;
    offset = DetermineTimeZoneOffset(&local, session_timezone);
    /* 1899-12-31 .. 9999-12-31 at any time of day and offset lies within
     * timestamptz's range. */
    return mirval16_pg_timestamp_of(serial, time_of_day) + (int64) offset * USECS_PER_SEC;
}
