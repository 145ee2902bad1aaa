/*
 * diff_zero.h - whether a 0 of LNGDATEDIFF or LNGDATEDIFF2 between two
 * dates is a count or no answer: what the date forms of the SQL extensions
 * (SQLite's and PostgreSQL's) answer NULL for.
 *
 * The export answers 0 both for a count of 0 (two days of the same month)
 * and when it has no answer: for an unknown interval, and for months,
 * quarters and years when either serial is one that LONGTODATE does not
 * convert (mirval16.h).  Which one it is depends on the interval.  For a
 * text the export itself says what it counts, so that no rule of spelling
 * or case is repeated here; two calls tell:
 *
 * - Over the whole range, 1 to 2958465, every interval counts something
 *   (2958464 days, 422637 weeks, 8100 years ..): 0 there means that the
 *   interval names none.
 * - From serial 0 to serial 14 days and weeks count 14 and 2 (the exports
 *   count them between any two serials), but months, quarters and years
 *   have no answer, since serial 0 is no date.
 *
 * A day count also has no answer when it does not fit 32 bits; that is
 * not asked, since no two dates of either engine lie so far apart
 * (PostgreSQL's dates span 2147483493 days, SQLite's date texts
 * 0000-01-01 .. 99999-12-31 span 36524249).
 *
 * A host of the public header only: C, every function static inline.
 */
#ifndef MIRVAL16_HOSTS_DIFF_ZERO_H
#define MIRVAL16_HOSTS_DIFF_ZERO_H

#include <stdbool.h>
#include <stdint.h>

#include "mirval16.h"

/* The last serial that LONGTODATE converts, 29279-01-23 (mirval16.h):
 * months, quarters and years count only between serials from 1 to this
 * one. */
#define LAST_CONVERTIBLE_SERIAL 9999999

/* What an interval counts, and so when its 0 is a count. */
typedef enum DiffCounting {
    DIFF_COUNTS_NOTHING,     /* no interval: a 0 is never a count */
    DIFF_COUNTS_DATES,       /* months, quarters, years: between serials 1 .. 9999999 */
    DIFF_COUNTS_ANY_SERIALS  /* days and weeks: between any two serials */
} DiffCounting;

/* From the export's answers over the whole range and from serial 0 to 14. */
static inline DiffCounting diff_counting_of(int32_t over_the_range, int32_t from_serial_0) {
    if (over_the_range == 0)
        return DIFF_COUNTS_NOTHING;
    return from_serial_0 != 0 ? DIFF_COUNTS_ANY_SERIALS : DIFF_COUNTS_DATES;
}

/* What the interval text counts for LNGDATEDIFF: two calls, which a host
 * may keep for the rows of one interval. */
static inline DiffCounting diff_counting(const char *interval) {
    return diff_counting_of(LNGDATEDIFF(interval, 1, MIRVAL16_MAXSERIAL),
                            LNGDATEDIFF(interval, 0, 14));
}

/* What the interval code counts for LNGDATEDIFF2: the codes and what each
 * counts between which serials are those that mirval16.h states, so a
 * code needs no call (a row of LNGDATEDIFF2 pays for none). */
static inline DiffCounting diff2_counting(int16_t code) {
    switch (code) {
        case IV_DAY:
        case IV_DAYOFYEAR:
        case IV_WEEKDAY:
        case IV_WEEK:
            return DIFF_COUNTS_ANY_SERIALS;
        case IV_YEAR:
        case IV_QUARTER:
        case IV_MONTH:
            return DIFF_COUNTS_DATES;
        default:
            return DIFF_COUNTS_NOTHING;
    }
}

/* Whether a 0 from serial1 to serial2 is a count, for two dates' serials. */
static inline bool diff_zero_is_count(DiffCounting counting, int32_t serial1, int32_t serial2) {
    switch (counting) {
        case DIFF_COUNTS_ANY_SERIALS:
            return true;
        case DIFF_COUNTS_DATES:
            return serial1 >= 1 && serial1 <= LAST_CONVERTIBLE_SERIAL && serial2 >= 1 &&
                   serial2 <= LAST_CONVERTIBLE_SERIAL;
        default:
            return false;
    }
}

#endif
