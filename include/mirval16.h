/*
 * mirval16.h - calendar arithmetic on 32-bit day serials.
 *
 * The public interface of MIRVAL16 (libmirval16.so, MIRVAL16.DLL). It
 * compiles as C (C99 and later) and as C++.
 *
 * ---------------------------------------------------------------------------
 * Rules that callers trip over
 * ---------------------------------------------------------------------------
 *
 * Day serials.  A serial is a signed 32-bit count of days in the proleptic
 * Gregorian calendar: serial n is the day n days after 1899-12-30.
 *
 *       serial        date         weekday
 *            1     1899-12-31      Sunday      (the first serial)
 *            2     1900-01-01      Monday
 *           60     1900-02-28      Wednesday
 *           61     1900-03-01      Thursday    (1900 has no 29 February)
 *        36526     2000-01-01      Saturday
 *        36892     2001-01-01      Monday
 *      2958465     9999-12-31      Friday      (MIRVAL16_MAXSERIAL)
 *
 *   Dates from 1899-12-31 to 9999-12-31, the serials 1 .. 2958465, are the
 *   range in which every function works and every result lies.
 *   LONGTODATE and the functions built on it (LNGMDYPARTS, LNGYEAR,
 *   LNGMONTH, LNGDAY, the calendar counts of LNGDATEDIFF2, and months,
 *   quarters and years of LNGDATEADD2) also take the serials up to 9999999
 *   (29279-01-23, MIRVAL16_MAXCONVERTIBLE), but DATETOLONG accepts only the years up to 9999, so
 *   those later dates do not convert back.
 *
 * 0 means no date.  No date has the serial 0 (1899-12-30 is outside the
 *   range).  Every function that returns a serial, a count or a date part
 *   returns 0 when it has no answer.  Serials below 1 name no date: they
 *   are not converted.
 *
 * Weekdays run 1 = Sunday, 2 = Monday, .., 7 = Saturday (not ISO 8601,
 *   where Monday is 1).  Calendar weeks run Sunday to Saturday.
 *
 * Week of year ("WW").  Week 1 is the Sunday-to-Saturday week that contains
 *   January 1, even when only January 1 itself falls in it.  Week numbers
 *   never wrap: 2000-12-31 (a Sunday) is in week 54 of 2000, not week 1 of
 *   2001.
 *
 * Adding months clamps the day.  2000-01-31 plus one month is 2000-02-29;
 *   plus one more month that is 2000-03-29, whereas 2000-01-31 plus two
 *   months in one call is 2000-03-31.
 *
 * Truth values are 16-bit: MIRVAL16_TRUE is -1, MIRVAL16_FALSE is 0; test
 *   them for nonzero.  LNGMDYPARTS is the one flag with the reverse sense:
 *   it is TRUE when the serial could NOT be split.
 *
 * Interval strings are ASCII letters in either case, matched whole:
 *   "YYYY" year, "Q" quarter, "M" month, "D" day, "W" weekday,
 *   "Y" day of year, "WW" week.  Trailing spaces are ignored; leading
 *   spaces are ignored only by LNGDATEADD.  A string export reads the
 *   bytes before the first NUL, but never more than 32750
 *   (MIRVAL16_INTERVALBYTES): a string need not end in a NUL within them,
 *   and a byte beyond them is never read, so 32750 spaces and then "D"
 *   name no interval (the "D" is not read), while "D" and 32749 spaces
 *   with no NUL name the day.
 *
 * Example:
 *
 *     DATEREC d = { 2000, 1, 31, 0 };
 *     int32_t s = DATETOLONG(&d);               s == 36556
 *     s = LNGDATEADD("m", 1, s);                s == 36585 (2000-02-29)
 *     LONGTODATE(s, &d);                        d == { 2000, 2, 29, 3 }
 *     LNGDATEPART("ww", 36891);                 54
 *
 * No function allocates, throws, logs, blocks or keeps a pointer after it
 * returns.  All may be called from any number of threads at once.
 */
#ifndef MIRVAL16_H
#define MIRVAL16_H

#include <stddef.h>
#include <stdint.h>

/* MIRVAL16_VERSION_MAJOR, _MINOR, _PATCH, _STRING and _NUMBER. */
#include "mirval16_version.h"

/* MIRVAL16_API marks an exported function.  On Windows the export table
 * comes from MIRVAL16.def, so the functions need no attribute there. */
#if defined(_WIN32)
#  define MIRVAL16_API
#elif defined(MIRVAL16_BUILDING) && (defined(__GNUC__) || defined(__clang__))
#  define MIRVAL16_API __attribute__((visibility("default")))
#else
#  define MIRVAL16_API
#endif

/* MIRVAL16_CALL is the calling convention of every export: __stdcall
 * (WINAPI) for 32-bit Windows, which older 32-bit hosts expect of such a
 * library, and the platform's default everywhere else. */
#if defined(_WIN32) && !defined(_WIN64)
#  define MIRVAL16_CALL __stdcall
#else
#  define MIRVAL16_CALL
#endif

#if defined(__cplusplus)
#  define MIRVAL16_NOEXCEPT noexcept
#else
#  define MIRVAL16_NOEXCEPT
#endif

/* The truth values, of type int16_t in C and in C++ (where a C cast would
 * trip -Wold-style-cast in the host's code). */
#if defined(__cplusplus)
#  define MIRVAL16_TRUE (static_cast<int16_t>(-1))
#  define MIRVAL16_FALSE (static_cast<int16_t>(0))
#else
#  define MIRVAL16_TRUE ((int16_t)-1)
#  define MIRVAL16_FALSE ((int16_t)0)
#endif

/* The numbers of the rules above, named for hosts and callers that state
 * or check them.  Each is a fact of the exports, not a setting: the
 * library asserts at build time that its own constants are these.
 *
 *   MIRVAL16_FIRSTSERIAL          1  1899-12-31, the first date of the range
 *   MIRVAL16_MAXSERIAL      2958465  9999-12-31, the last date of the range
 *   MIRVAL16_MAXCONVERTIBLE 9999999  29279-01-23, the last serial that
 *                                    LONGTODATE converts
 *   MIRVAL16_FIRSTYEAR         1899  the years that DATETOLONG accepts
 *   MIRVAL16_LASTYEAR          9999  (of 1899 only December 31)
 *   MIRVAL16_INTERVALBYTES    32750  the most bytes of an interval string
 *                                    that a string export reads
 *   MIRVAL16_DAYS400YEARS    146097  days in 400 Gregorian years
 *
 * The Gregorian calendar repeats every 400 years: a month and day is a
 * date in year y exactly when it is one in y + 400, MIRVAL16_DAYS400YEARS
 * days later (400 * 365 days and 97 leap days: a leap day every fourth
 * year, 100, less the century years not divisible by 400, 3).  So a host
 * can give the serial of a date in any year by moving it into the years
 * that DATETOLONG accepts:
 *
 *     10000-01-01 is 2000-01-01 moved 20 cycles:
 *     36526 + 20 * 146097 = 2958466, the serial that LONGTODATE turns
 *     into { 10000, 1, 1 }.
 */
#define MIRVAL16_FIRSTSERIAL 1
#define MIRVAL16_MAXSERIAL 2958465
#define MIRVAL16_MAXCONVERTIBLE 9999999
#define MIRVAL16_FIRSTYEAR 1899
#define MIRVAL16_LASTYEAR 9999
#define MIRVAL16_INTERVALBYTES 32750
#define MIRVAL16_DAYS400YEARS 146097

/* Interval codes, as taken by LNGDATEADD2, LNGDATEDIFF2 and LNGDATEPART2. */
enum {
    IV_NONE = 0,      /* no interval: every function answers 0 */
    IV_YEAR = 1,      /* "YYYY" */
    IV_MONTH = 2,     /* "M" */
    IV_DAY = 3,       /* "D" */
    IV_WEEKDAY = 4,   /* "W" */
    IV_DAYOFYEAR = 5, /* "Y" */
    IV_WEEK = 6,      /* "WW" */
    IV_QUARTER = 7    /* "Q" */
};

/* A date record: four consecutive signed 16-bit fields, 8 bytes. */
typedef struct DATEREC {
    int16_t YEAR;    /* the year, e.g. 2000 */
    int16_t MONTH;   /* 1 = January .. 12 = December */
    int16_t DAY;     /* day of the month, 1 .. 31 */
    int16_t WEEKDAY; /* 1 = Sunday .. 7 = Saturday */
} DATEREC;

#if defined(__cplusplus)
static_assert(sizeof(DATEREC) == 8, "DATEREC is 8 bytes");
static_assert(offsetof(DATEREC, YEAR) == 0, "YEAR at offset 0");
static_assert(offsetof(DATEREC, MONTH) == 2, "MONTH at offset 2");
static_assert(offsetof(DATEREC, DAY) == 4, "DAY at offset 4");
static_assert(offsetof(DATEREC, WEEKDAY) == 6, "WEEKDAY at offset 6");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(DATEREC) == 8, "DATEREC is 8 bytes");
_Static_assert(offsetof(DATEREC, YEAR) == 0, "YEAR at offset 0");
_Static_assert(offsetof(DATEREC, MONTH) == 2, "MONTH at offset 2");
_Static_assert(offsetof(DATEREC, DAY) == 4, "DAY at offset 4");
_Static_assert(offsetof(DATEREC, WEEKDAY) == 6, "WEEKDAY at offset 6");
#else
/* C99 has no static assertion: an array of negative size stops the build. */
typedef char mirval16_daterec_layout_check[
    (sizeof(DATEREC) == 8 && offsetof(DATEREC, YEAR) == 0 &&
     offsetof(DATEREC, MONTH) == 2 && offsetof(DATEREC, DAY) == 4 &&
     offsetof(DATEREC, WEEKDAY) == 6) ? 1 : -1];
#endif

#if defined(__cplusplus)
extern "C" {
#endif

/* Start-up entry, ordinal 2.  The loader's initialisation call reaches it
 * when the library is loaded.  The arguments are ignored (a null
 * commandLine included).  Always returns 1.  Calling it again changes no
 * later result. */
MIRVAL16_API int16_t MIRVAL16_CALL LIBMAIN(uint16_t instance, uint16_t dataSegment,
                                           uint16_t heapSize,
                                           const char *commandLine) MIRVAL16_NOEXCEPT;

/* Date record to serial, ordinal 3.  Reads YEAR, MONTH and DAY (not
 * WEEKDAY) and returns the serial, 1 .. 2958465, or 0 when the record is
 * no date from 1899-12-31 to 9999-12-31: 1899 other than 12-31, a month
 * outside 1..12, a day outside the month (1900-02-29 is 0).  A null
 * pointer gives 0.  The record is not changed.
 *     { 2000, 2, 29 } -> 36585      { 2079, 6, 6 } -> 65537 */
MIRVAL16_API int32_t MIRVAL16_CALL DATETOLONG(const DATEREC *date) MIRVAL16_NOEXCEPT;

/* Serial to date record, ordinal 11.  Writes the date and weekday of every
 * serial from 1 to 9999999 and returns MIRVAL16_TRUE.  Any other serial is
 * rejected: it returns MIRVAL16_FALSE, writes only WEEKDAY (the weekday in
 * the same seven-day cycle, 0 being a Saturday) and leaves YEAR, MONTH and
 * DAY as they were.  A null pointer gives MIRVAL16_FALSE.
 *     36526 -> { 2000, 1, 1, 7 }    9999999 -> { 29279, 1, 23, 2 } */
MIRVAL16_API int16_t MIRVAL16_CALL LONGTODATE(int32_t serial, DATEREC *date) MIRVAL16_NOEXCEPT;

/* Adds number intervals to serial, ordinal 5 (code) and 4 (string).
 * Days, weekdays ("W") and days of year ("Y") add days; weeks add 7 days;
 * months, quarters and years move the date and cut the day back to the
 * length of the month reached.  Returns the serial reached, or 0 when it
 * lies outside 1 .. 2958465 or the interval is unknown.  Any number is
 * exact (no sum wraps round).  Months, quarters and years move only a
 * serial from 1 to 9999999; any other gives 0.
 *     LNGDATEADD2(IV_MONTH, 1, 36556) -> 36585 (2000-01-31 -> 2000-02-29) */
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEADD2(int16_t code, int32_t number,
                                               int32_t serial) MIRVAL16_NOEXCEPT;
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEADD(const char *interval, int32_t number,
                                              int32_t serial) MIRVAL16_NOEXCEPT;

/* Signed number of intervals from serial1 to serial2, ordinal 7 (code) and
 * 6 (string): positive when serial2 is later.  Days; whole weeks of 7 days
 * ("W", truncated toward zero); calendar weeks ("WW", Sundays crossed);
 * months, quarters and years as calendar boundaries crossed (the day of
 * the month plays no part).  Swapping the serials negates the result.
 * Days and weeks are exact for any two serials, 0 when the count does not
 * fit 32 bits; months, quarters and years are 0 unless both serials lie
 * in 1 .. 9999999.
 *     LNGDATEDIFF2(IV_YEAR, 36891, 36892) -> 1 (2000-12-31 to 2001-01-01) */
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEDIFF2(int16_t code, int32_t serial1,
                                                int32_t serial2) MIRVAL16_NOEXCEPT;
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEDIFF(const char *interval, int32_t serial1,
                                               int32_t serial2) MIRVAL16_NOEXCEPT;

/* One part of serial's date, ordinal 9 (code) and 8 (string): year,
 * quarter 1..4, month, day, weekday 1..7 (1 = Sunday), day of year 1..366
 * or week of year 1..54.  0 for a serial outside 1 .. 2958465 or an
 * unknown interval.
 *     LNGDATEPART2(IV_WEEK, 36891) -> 54 (2000-12-31) */
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEPART2(int16_t code, int32_t serial) MIRVAL16_NOEXCEPT;
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATEPART(const char *interval,
                                               int32_t serial) MIRVAL16_NOEXCEPT;

/* Serial from year, month and day, ordinal 10: DATETOLONG of the same
 * three values.  Nothing is normalised: month 13 or day 32 gives 0.
 *     (2000, 2, 29) -> 36585        (1900, 2, 29) -> 0 */
MIRVAL16_API int32_t MIRVAL16_CALL LNGDATESERIAL(int16_t year, int16_t month,
                                                 int16_t day) MIRVAL16_NOEXCEPT;

/* Splits serial into month, day and year, ordinal 12.  Stores through
 * every pointer that is not null, in that order, and returns
 * MIRVAL16_FALSE when the serial was split - and MIRVAL16_TRUE when it
 * could not be (a serial outside 1 .. 9999999; all three outputs then 0).
 * The flag tests what *dayOut holds after the three stores, so a null
 * dayOut gives MIRVAL16_TRUE.
 *     36526 -> 1, 1, 2000, MIRVAL16_FALSE */
MIRVAL16_API int16_t MIRVAL16_CALL LNGMDYPARTS(int32_t serial, int16_t *monthOut,
                                               int16_t *dayOut,
                                               int16_t *yearOut) MIRVAL16_NOEXCEPT;

/* Year, month or day of serial, ordinals 13, 14 and 15; 0 for a serial
 * outside 1 .. 9999999.
 *     LNGYEAR(2958466) -> 10000 */
MIRVAL16_API int16_t MIRVAL16_CALL LNGYEAR(int32_t serial) MIRVAL16_NOEXCEPT;
MIRVAL16_API int16_t MIRVAL16_CALL LNGMONTH(int32_t serial) MIRVAL16_NOEXCEPT;
MIRVAL16_API int16_t MIRVAL16_CALL LNGDAY(int32_t serial) MIRVAL16_NOEXCEPT;

#if defined(__cplusplus)
} /* extern "C" */
#endif

/* Whether LNGDATEDIFF2(code, serial1, serial2) has an answer, so that a 0
 * it gives is a count (equal serials; two days of one month for months)
 * rather than no answer.  MIRVAL16_TRUE for
 *   - days and days of year when serial2 - serial1 fits 32 bits,
 *   - weekdays and weeks for any two serials (a count of weeks always
 *     fits),
 *   - months, quarters and years when both serials lie in
 *     MIRVAL16_FIRSTSERIAL .. MIRVAL16_MAXCONVERTIBLE;
 * MIRVAL16_FALSE for those outside and for every code that names no
 * interval.  No call into the library: a host that answers "missing"
 * (NULL, None, nullopt) for no answer asks this of a 0 only.
 *     LNGDATEDIFF2(IV_MONTH, 36526, 36527) -> 0, and this is TRUE: a count
 *     LNGDATEDIFF2(IV_MONTH, 0, 36527)     -> 0, and this is FALSE */
static inline int16_t mirval16_diff_answers(int16_t code, int32_t serial1,
                                            int32_t serial2) MIRVAL16_NOEXCEPT {
    int64_t difference = serial2; /* [-2^32 + 1, 2^32 - 1] once serial1 is taken */
    difference -= serial1;
    switch (code) {
        case IV_DAY:
        case IV_DAYOFYEAR:
            return difference >= INT32_MIN && difference <= INT32_MAX ? MIRVAL16_TRUE
                                                                      : MIRVAL16_FALSE;
        case IV_WEEKDAY:
        case IV_WEEK:
            return MIRVAL16_TRUE;
        case IV_YEAR:
        case IV_QUARTER:
        case IV_MONTH:
            return serial1 >= MIRVAL16_FIRSTSERIAL && serial1 <= MIRVAL16_MAXCONVERTIBLE &&
                           serial2 >= MIRVAL16_FIRSTSERIAL && serial2 <= MIRVAL16_MAXCONVERTIBLE
                       ? MIRVAL16_TRUE
                       : MIRVAL16_FALSE;
        default:
            return MIRVAL16_FALSE;
    }
}

#endif /* MIRVAL16_H */
