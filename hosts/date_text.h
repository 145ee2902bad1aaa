/*
 * date_text.h - the date text 'YYYY-MM-DD' that every host of the library
 * reads and writes (the tool, the SQLite extension, the WebAssembly
 * module), in one piece, so that a text is the same date, or the same
 * refusal, wherever a user types it.
 *
 * The form is exactly
 *
 *     YYYY-MM-DD     a year of four digits, 0000 .. 9999
 *     YYYYY-MM-DD    a year of five digits, 10000 .. 99999
 *
 * with two digits of month and of day.  Refused as not of the form
 * (DATE_TEXT_NOT_ISO): any other length or punctuation ('2000-1-1',
 * '2000/01/01'), a five-digit year with a leading zero ('02000-01-01' is
 * no spelling of 2000), a sign ('+2000-01-01', '2000-01--1'), white space
 * anywhere (' 2000-01-01', '2000-01-01 '; a host trims its own texts
 * first if it trims at all), and any byte that is no ASCII digit where a
 * digit belongs.  Of the form but refused as no day of the calendar
 * (DATE_TEXT_NO_SUCH_DATE): '2001-02-29', '1900-02-29', '2000-13-01',
 * '2000-00-10', '2000-01-00'.
 *
 * A date reads as its serial, the day count from 1899-12-30 of the
 * proleptic Gregorian calendar: the one DATETOLONG gives for the years it
 * accepts, and for any other year that of the same month and day moved by
 * whole 400-year cycles into 2000 .. 2399, where DATETOLONG answers, less
 * or plus MIRVAL16_DAYS400YEARS per cycle (mirval16.h: the calendar repeats
 * every 400 years).  So every text of the form has a serial, from
 * -693959 (0000-01-01) to 35830290 (99999-12-31); which of them a host
 * takes is its own rule (LONGTODATE converts 1 .. MIRVAL16_MAXCONVERTIBLE):
 *
 *     '1899-12-31'   ->         1   (MIRVAL16_FIRSTSERIAL)
 *     '9999-12-31'   ->   2958465   (MIRVAL16_MAXSERIAL)
 *     '10000-01-01'  ->   2958466   (2000-01-01, 36526, + 20 * 146097)
 *     '29279-01-23'  ->   9999999   (MIRVAL16_MAXCONVERTIBLE)
 *     '1899-12-30'   ->         0   (a date, before the first serial)
 *
 * A serial is written back in the same form, four digits of year up to
 * 9999 and five after, for every serial that LONGTODATE converts.
 *
 * A date at the front of a longer text ('2000-01-01 12:00:00') is read by
 * date_text_read_front, which says how many bytes the date took; what
 * follows is the caller's to read.
 *
 * A host of the public header only: C99 and C++, every function static
 * inline.
 */
#ifndef MIRVAL16_HOSTS_DATE_TEXT_H
#define MIRVAL16_HOSTS_DATE_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "mirval16.h"

/* The two lengths of a date: a year of 4 digits and "-MM-DD", or of 5. */
#define DATE_TEXT_LENGTH 10
#define DATE_TEXT_LONGEST 11

/* "-MM-DD", after the year. */
#define DATE_TEXT_MONTH_DAY_LENGTH 6

/* Bytes for any date text written, with its final NUL. */
#define DATE_TEXT_SIZE (DATE_TEXT_LONGEST + 1)

/* The one message of each fault, for a host's error after the text. */
#define DATE_TEXT_SAYS_EXPECTED "expected YYYY-MM-DD"
#define DATE_TEXT_SAYS_NO_SUCH_DATE "no such date"

/* What a reading found. */
typedef enum DateTextFault {
    DATE_TEXT_DATE,        /* a date: its serial is stored */
    DATE_TEXT_NOT_ISO,     /* not of the form: 'abc', '2000-1-1', '02000-01-01' */
    DATE_TEXT_NO_SUCH_DATE /* of the form, no day of the calendar: '2001-02-29' */
} DateTextFault;

/* The message of a fault, DATE_TEXT_SAYS_EXPECTED or DATE_TEXT_SAYS_NO_SUCH_DATE;
 * "" for DATE_TEXT_DATE. */
static inline const char *date_text_reason(DateTextFault fault) {
    switch (fault) {
        case DATE_TEXT_NOT_ISO: return DATE_TEXT_SAYS_EXPECTED;
        case DATE_TEXT_NO_SUCH_DATE: return DATE_TEXT_SAYS_NO_SUCH_DATE;
        default: return "";
    }
}

/* Years per cycle of the Gregorian calendar, and the first year of the
 * cycle into which a year is moved to ask DATETOLONG about its month and
 * day: 2000 .. 2399 lies inside the years that DATETOLONG accepts (all of
 * them, not 1899 of which it takes only December 31), and 2000 begins a
 * cycle, so that floor((year - 2000) / 400) is year / 400 - 5 for any
 * year >= 0. */
#define DATE_TEXT_LAST_YEAR 99999 /* the last of five digits */
#define DATE_TEXT_YEARS_PER_CYCLE 400
#define DATE_TEXT_CYCLE_YEAR 2000
typedef char date_text_cycle_check[
    (DATE_TEXT_CYCLE_YEAR > MIRVAL16_FIRSTYEAR &&
     DATE_TEXT_CYCLE_YEAR + DATE_TEXT_YEARS_PER_CYCLE - 1 <= MIRVAL16_LASTYEAR &&
     DATE_TEXT_CYCLE_YEAR % DATE_TEXT_YEARS_PER_CYCLE == 0) ? 1 : -1];

/* The value of the count ASCII digits at text, or -1 when any byte is no
 * digit. */
static inline int32_t date_text_digits(const char *text, size_t count) {
    int32_t value = 0; /* [0, 99999] */
    size_t i;
    for (i = 0; i < count; ++i) {
        const unsigned digit = (unsigned) (unsigned char) text[i] - '0'; /* a digit is [0, 9] */
        if (digit > 9)
            return -1;
        value = value * 10 + (int32_t) digit;
    }
    return value;
}

static inline int32_t date_text_datetolong(int32_t year, int32_t month, int32_t day) {
    /* year [1899, 9999], month and day [0, 99]: each fits 16 bits. */
    DATEREC record;
    record.YEAR = (int16_t) year;
    record.MONTH = (int16_t) month;
    record.DAY = (int16_t) day;
    record.WEEKDAY = 0;
    return DATETOLONG(&record);
}

/* The serial of year, month and day, by the rule above, for any year
 * from 0 to 99999: stores it, [-693959, 35830290], in *serial and
 * returns DATE_TEXT_DATE, or returns DATE_TEXT_NO_SUCH_DATE when the
 * three are no day of the calendar (any year outside 0 .. 99999 too). */
static inline DateTextFault date_text_serial_of(int32_t year, int32_t month, int32_t day,
                                                int32_t *serial) {
    int32_t cycles; /* [-5, 244] */
    int32_t moved;  /* [36526, 182622], or 0 */
    if (year < 0 || year > DATE_TEXT_LAST_YEAR || month < 1 || month > 12 || day < 1 || day > 31)
        return DATE_TEXT_NO_SUCH_DATE;
    if (year >= MIRVAL16_FIRSTYEAR && year <= MIRVAL16_LASTYEAR) {
        const int32_t found = date_text_datetolong(year, month, day); /* [0, 2958465] */
        if (found != 0) {
            *serial = found;
            return DATE_TEXT_DATE;
        }
    }
    /* Outside DATETOLONG's years, or refused by it (which may be 1899
     * before December 31): the same month and day in the cycle's years. */
    cycles = year / DATE_TEXT_YEARS_PER_CYCLE - DATE_TEXT_CYCLE_YEAR / DATE_TEXT_YEARS_PER_CYCLE;
    moved = date_text_datetolong(year - cycles * DATE_TEXT_YEARS_PER_CYCLE, month, day);
    if (moved == 0)
        return DATE_TEXT_NO_SUCH_DATE;
    *serial = moved + cycles * MIRVAL16_DAYS400YEARS; /* [-693959, 35830290] */
    return DATE_TEXT_DATE;
}

/* Reads the date at the front of the length bytes at text (more may
 * follow, and are not read beyond the date's own).  On DATE_TEXT_DATE,
 * and only then, stores the date's serial, [-693959, 35830290], in
 * *serial.  *taken gets
 * the bytes of the form that were found, 10 or 11, for DATE_TEXT_DATE and
 * DATE_TEXT_NO_SUCH_DATE, and 0 for DATE_TEXT_NOT_ISO.  A year of five
 * digits is taken only when its fifth byte is a digit and its first no
 * '0': '2000-01-01x' is a date followed by 'x'.  text need not end in a
 * NUL; a null text is not of the form. */
static inline DateTextFault date_text_read_front(const char *text, size_t length, int32_t *serial,
                                                 size_t *taken) {
    size_t yearDigits; /* 4 or 5 */
    int32_t year;      /* [0, 99999] */
    int32_t month;     /* [0, 99] */
    int32_t day;       /* [0, 99] */
    *taken = 0;
    if (text == NULL || length < DATE_TEXT_LENGTH)
        return DATE_TEXT_NOT_ISO;
    if (text[4] == '-')
        yearDigits = 4;
    else if (length >= DATE_TEXT_LONGEST && text[5] == '-' && text[0] != '0')
        yearDigits = 5;
    else
        return DATE_TEXT_NOT_ISO;
    if (text[yearDigits + 3] != '-')
        return DATE_TEXT_NOT_ISO;
    year = date_text_digits(text, yearDigits);
    month = date_text_digits(text + yearDigits + 1, 2);
    day = date_text_digits(text + yearDigits + 4, 2);
    if (year < 0 || month < 0 || day < 0)
        return DATE_TEXT_NOT_ISO;
    *taken = yearDigits + DATE_TEXT_MONTH_DAY_LENGTH;
    return date_text_serial_of(year, month, day, serial);
}

/* Reads the length bytes at text, all of them a date: as
 * date_text_read_front, but a text with anything after the date is not
 * of the form.  *serial is stored only for DATE_TEXT_DATE. */
static inline DateTextFault date_text_read(const char *text, size_t length, int32_t *serial) {
    size_t taken;
    int32_t found = 0; /* [-693959, 35830290] */
    const DateTextFault fault = date_text_read_front(text, length, &found, &taken);
    if (fault != DATE_TEXT_NOT_ISO && taken != length)
        return DATE_TEXT_NOT_ISO;
    if (fault == DATE_TEXT_DATE)
        *serial = found;
    return fault;
}

/* Writes count digits of value, the last at text[count - 1]. */
static inline void date_text_put_digits(char *text, size_t count, int32_t value) {
    while (count > 0) {
        text[--count] = (char) ('0' + value % 10);
        value /= 10;
    }
}

/* Writes the date of a serial that LONGTODATE converts (1 ..
 * MIRVAL16_MAXCONVERTIBLE) into text, NUL-terminated, and returns its
 * length, 10 or 11; returns 0 for any other serial, writing nothing. */
static inline size_t date_text_write(int32_t serial, char text[DATE_TEXT_SIZE]) {
    DATEREC date;
    size_t yearDigits; /* 4 or 5 */
    if (LONGTODATE(serial, &date) != MIRVAL16_TRUE)
        return 0;
    /* YEAR [1899, 29279], MONTH [1, 12], DAY [1, 31] */
    yearDigits = date.YEAR > MIRVAL16_LASTYEAR ? 5 : 4;
    date_text_put_digits(text, yearDigits, date.YEAR);
    text[yearDigits] = '-';
    date_text_put_digits(text + yearDigits + 1, 2, date.MONTH);
    text[yearDigits + 3] = '-';
    date_text_put_digits(text + yearDigits + 4, 2, date.DAY);
    text[yearDigits + DATE_TEXT_MONTH_DAY_LENGTH] = '\0';
    return yearDigits + DATE_TEXT_MONTH_DAY_LENGTH;
}

#endif
