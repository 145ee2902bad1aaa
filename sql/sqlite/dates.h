/*
 * dates.h - the SQLite form of a date: the text 'YYYY-MM-DD'.
 *
 * SQLite keeps dates as text in the ISO form that its own date() writes;
 * the mirval16 functions read and write the same form, with a five-digit
 * year for the dates after 9999-12-31, as the mirval16 command-line tool
 * does.  A date reads as its serial: the one DATETOLONG gives for the
 * years 1899 .. 9999, and beyond them the day count from 1899-12-30 of
 * the proleptic Gregorian calendar, which for the dates after 9999 up to
 * 29279-01-23 is the serial that LONGTODATE turns into the date.
 */
#ifndef MIRVAL16_SQLITE_DATES_H
#define MIRVAL16_SQLITE_DATES_H

#include <stdbool.h>
#include <stdint.h>

/* The first serial, 1899-12-31. */
#define DATES_FIRST_SERIAL 1

/* The longest date text: a five-digit year, "-MM-DD" and the final NUL. */
#define DATES_TEXT_SIZE 12

/* What dates_read found. */
typedef enum DatesReading {
    DATES_DATE,        /* a date; *serial is its serial */
    DATES_NOT_ISO,     /* not of the form YYYY-MM-DD: 'abc', '2000-1-1', '2000-01-01 12:00' */
    DATES_NO_SUCH_DAY  /* of the form, but no day of the calendar: '2001-02-29', '2000-13-01' */
} DatesReading;

/* Reads text[0, length): 'YYYY-MM-DD' (year 0000 .. 9999) or 'YYYYY-MM-DD'
 * (year 10000 .. 99999, no leading zero), a day of the calendar.  Stores
 * its serial, in [-693959, 35830290] (0000-01-01 .. 99999-12-31), and
 * returns DATES_DATE, or says what is wrong with the text. */
DatesReading dates_read(const unsigned char *text, int length, int32_t *serial);

/* Writes the date of a serial that LONGTODATE converts (1 .. 9999999) as
 * 'YYYY-MM-DD' or 'YYYYY-MM-DD' into text, NUL-terminated, and returns
 * its length, 10 or 11; returns 0 for any other serial, writing nothing. */
int dates_write(int32_t serial, char text[DATES_TEXT_SIZE]);

#endif
