/*
 * diff_zero.h - whether a 0 of LNGDATEDIFF or LNGDATEDIFF2 between two
 * dates is a count or no answer: what the date forms of the SQL extensions
 * (SQLite's and PostgreSQL's) answer NULL for.
 *
 * The export answers 0 both for a count of 0 (two days of the same month)
 * and when it has no answer: for an unknown interval, and for months,
 * quarters and years when either serial is one that LONGTODATE does not
 * convert (mirval16.h).  Which one it is depends on the interval code: a
 * host reads an interval text into its code by the table every host
 * shares (interval_names.h) and asks the code export, so one rule by code
 * serves the text and the code forms alike.  (A text or code that names
 * no interval is an error in a host before any count is made.)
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

/* What the interval code counts for LNGDATEDIFF2: the codes and what each
 * counts between which serials are those that mirval16.h states, so a
 * code needs no call (a row pays for none). */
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
