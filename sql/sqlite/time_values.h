/*
 * time_values.h - SQLite's time values beyond a date: the time of day
 * that they carry after it ('2000-01-31 23:30', '2000-01-31 23:30:00',
 * '2000-01-31T23:30:00.123', as SQLite's datetime() and strftime() write
 * them and applications store them), and the other forms of SQLite's,
 * which are refused by name.  The date in front is read by the rules
 * every host shares (date_text.h); this reads what follows it.
 *
 * The time part is one separator, a space or 'T', then
 *
 *     HH:MM           hours 00 .. 23, minutes 00 .. 59
 *     HH:MM:SS        seconds 00 .. 59
 *     HH:MM:SS.F      1 to TIME_VALUES_MOST_FRACTION digits of a second
 *
 * 24:00 is refused (write 00:00 of the next day: a text whose date is
 * not the day it means would make parts and differences lie), and so is
 * a leap second, :60, which SQLite refuses too.
 *
 * Refused by name, each with a message that says what to write instead:
 *   - a time zone after the time ('Z', '+02:00', '-0500', with spaces
 *     before it or not): SQLite turns such a time into UTC, which can
 *     move its date, so the date as written is not the date SQLite means;
 *     datetime(x) gives the time in UTC, without a zone;
 *   - 'now', in any case: the functions are deterministic (an index may
 *     keep their answers), so they read no clock; date('now') does;
 *   - a number kept as text ('36526', '2451545.5'): SQLite reads it as a
 *     Julian day number, the functions take a serial as an INTEGER.
 */
#ifndef MIRVAL16_SQLITE_TIME_VALUES_H
#define MIRVAL16_SQLITE_TIME_VALUES_H

#include <stddef.h>

/* The most digits of a fraction of a second: nanoseconds. */
#define TIME_VALUES_MOST_FRACTION 9

/* The longest time part: a separator, "HH:MM:SS." and the fraction. */
#define TIME_VALUES_LONGEST (1 + 9 + TIME_VALUES_MOST_FRACTION)

/* What follows a date. */
typedef enum TimeReading {
    TIME_NONE,         /* nothing: a date alone */
    TIME_OF_DAY,       /* a time of day of the form above */
    TIME_MALFORMED,    /* anything else: '2000-01-01x', '2000-01-01 1:00', '2000-01-01t12:00' */
    TIME_NO_SUCH_HOUR,   /* of the form, an hour after 23: 24:00, 25:00 */
    TIME_NO_SUCH_MINUTE, /* a minute after 59: 12:60 */
    TIME_NO_SUCH_SECOND, /* a second after 59: 23:59:60, a leap second */
    TIME_TOO_PRECISE,  /* more than TIME_VALUES_MOST_FRACTION digits of a second */
    TIME_ZONE          /* a time followed by a time zone: 'Z', '+02:00' */
} TimeReading;

/* Reads the length bytes at text, all that follows a date. */
TimeReading time_values_read_time(const char *text, size_t length);

/* What is wrong, for a message after the text: reading is one of the
 * faults, TIME_MALFORMED .. TIME_ZONE. */
const char *time_values_time_reason(TimeReading reading);

/* For a text that is no date at all: the message of a form of SQLite's
 * that is refused by name ('now', a number), or NULL for any other. */
const char *time_values_refused_form(const char *text, size_t length);

#endif
