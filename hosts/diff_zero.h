/*
 * diff_zero.h - whether a 0 of LNGDATEDIFF or LNGDATEDIFF2 is a count or
 * no answer, for the hosts that answer "missing" (SQL NULL) for no
 * answer: the date forms of the SQL extensions (SQLite's and
 * PostgreSQL's).
 *
 * The export answers 0 both for a count of 0 (two days of the same month)
 * and when it has no answer: for an unknown interval, for months,
 * quarters and years when either serial is one that LONGTODATE does not
 * convert, and for a day count that does not fit 32 bits.  The rule is
 * the public header's, mirval16_diff_answers (mirval16.h), which the C++
 * interface's diff applies too: one rule for every host.  A host reads an
 * interval text into its code by the table every host shares
 * (interval_names.h) and asks by the code, so one rule serves the text
 * and the code forms alike.  (A text or code that names no interval is an
 * error in a host before any count is made.)
 *
 * A host of the public header only: C, every function static inline.
 */
#ifndef MIRVAL16_HOSTS_DIFF_ZERO_H
#define MIRVAL16_HOSTS_DIFF_ZERO_H

#include <stdbool.h>
#include <stdint.h>

#include "mirval16.h"

/* Whether a 0 of LNGDATEDIFF2(code, serial1, serial2) is a count. */
static inline bool diff_zero_is_count(int16_t code, int32_t serial1, int32_t serial2) {
    return mirval16_diff_answers(code, serial1, serial2) == MIRVAL16_TRUE;
}

#endif
