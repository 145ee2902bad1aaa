/*
 * interval_names.h - the interval names that every host of the library
 * takes (the tool, the SQLite and PostgreSQL extensions, the Python and
 * JavaScript modules), in one table, so that a word means the same thing
 * wherever a user types it.
 *
 * Two kinds of name, in either case:
 *
 *   interval     library string   long names
 *   year         yyyy             year, years
 *   quarter      q                quarter, quarters
 *   month        m                month, months
 *   week         ww               week, weeks
 *   day          d                day, days
 *   weekday      w                weekday, weekdays
 *   day of year  y                dayofyear, daysofyear
 *
 * The library's strings keep the meaning that the string exports give
 * them: "y" is the day of year, not the year, and "w" the weekday, not the
 * week.  The long names are the way out of that trap:
 *
 *   "y"    plus 1 on 45306 (2024-01-15) is 45307 (2024-01-16: one day)
 *   "year" plus 1 on 45306 (2024-01-15) is 45672 (2025-01-15)
 *
 * A text names an interval the way the string export of its function
 * reads one: only the space (byte 32) is trimmed, at both ends for
 * LNGDATEADD and at the end only for LNGDATEDIFF and LNGDATEPART, so
 * "month " names the month everywhere and " month" only in an addition.
 * Unlike the export, a host knows the whole text: a NUL byte inside it, or
 * more bytes than the export reads (INTERVAL_TEXT_LIMIT), make a text that
 * names no interval, where the export would read only its start.
 *
 * A host of the public header only: C99, every function static inline.
 */
#ifndef MIRVAL16_HOSTS_INTERVAL_NAMES_H
#define MIRVAL16_HOSTS_INTERVAL_NAMES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "mirval16.h"

/* The most bytes of its interval string that a string export reads
 * (mirval16.h): a longer text is no interval in a host. */
#define INTERVAL_TEXT_LIMIT MIRVAL16_INTERVALBYTES

/* The longest name of the table, "daysofyear": a trimmed text longer than
 * this names nothing, whatever its bytes. */
#define INTERVAL_LONGEST_NAME 10

/* For messages: every name that a host takes, after "use ". */
#define INTERVAL_NAMES_ACCEPTED                                                            \
    "year, quarter, month, week, day, weekday, dayofyear (or their plurals), "             \
    "or the library's yyyy, q, m, ww, d, w, y (y is the day of year, w the weekday), in " \
    "either case"

/* For messages about a code form (LNGDATEADD2 ..): the codes that name an
 * interval, after "use ". */
#define INTERVAL_CODES_ACCEPTED                                                            \
    "1 (year), 2 (month), 3 (day), 4 (weekday), 5 (day of year), 6 (week) or 7 (quarter)"

/* The string export whose reading of an interval text a host follows. */
typedef enum IntervalFunction {
    INTERVAL_FOR_ADD,  /* LNGDATEADD: spaces trimmed at both ends */
    INTERVAL_FOR_DIFF, /* LNGDATEDIFF: trailing spaces trimmed */
    INTERVAL_FOR_PART  /* LNGDATEPART: trailing spaces trimmed */
} IntervalFunction;

typedef struct IntervalName {
    const char *name; /* in lower case */
    int16_t code;     /* IV_YEAR .. IV_QUARTER */
} IntervalName;

/* Every name of the table, its count in *count: the library's strings
 * first, in the order of the table above, then the long names. */
static inline const IntervalName *interval_names(size_t *count) {
    static const IntervalName names[] = {
        {"yyyy", IV_YEAR},         {"q", IV_QUARTER},       {"m", IV_MONTH},
        {"ww", IV_WEEK},           {"d", IV_DAY},           {"w", IV_WEEKDAY},
        {"y", IV_DAYOFYEAR},
        {"year", IV_YEAR},         {"years", IV_YEAR},      {"quarter", IV_QUARTER},
        {"quarters", IV_QUARTER},  {"month", IV_MONTH},     {"months", IV_MONTH},
        {"week", IV_WEEK},         {"weeks", IV_WEEK},      {"day", IV_DAY},
        {"days", IV_DAY},          {"weekday", IV_WEEKDAY}, {"weekdays", IV_WEEKDAY},
        {"dayofyear", IV_DAYOFYEAR}, {"daysofyear", IV_DAYOFYEAR},
    };
    *count = sizeof names / sizeof names[0];
    return names;
}

/* Whether code is one of the export's interval codes that names an
 * interval, IV_YEAR (1) .. IV_QUARTER (7).  IV_NONE and every other
 * number are a malformed question in a host. */
static inline bool interval_code_is_known(int32_t code) {
    return code >= IV_YEAR && code <= IV_QUARTER;
}

/* The library's string of a known code ("YYYY" .. "Q", as mirval16.h
 * writes them), for a host that hands the string export a long name; NULL
 * for any other code. */
static inline const char *interval_library_string(int32_t code) {
    switch (code) {
        case IV_YEAR: return "YYYY";
        case IV_MONTH: return "M";
        case IV_DAY: return "D";
        case IV_WEEKDAY: return "W";
        case IV_DAYOFYEAR: return "Y";
        case IV_WEEK: return "WW";
        case IV_QUARTER: return "Q";
        default: return NULL;
    }
}

/* The code that the length bytes at text name for function, or IV_NONE
 * when they name no interval.  text need not end in a NUL and is read only
 * within its length; a null text names none. */
static inline int16_t interval_code_of_name(const char *text, size_t length,
                                            IntervalFunction function) {
    size_t begin = 0;     /* [0, length] */
    size_t end = length;  /* [begin, length] */
    size_t count;
    size_t i;
    const IntervalName *names;
    if (text == NULL || length > INTERVAL_TEXT_LIMIT)
        return IV_NONE;
    if (function == INTERVAL_FOR_ADD)
        while (begin < end && text[begin] == ' ')
            ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    if (end - begin > INTERVAL_LONGEST_NAME)
        return IV_NONE;
    names = interval_names(&count);
    for (i = 0; i < count; ++i) {
        const char *name = names[i].name;
        size_t k = 0; /* [0, end - begin] */
        for (; begin + k < end && name[k] != '\0'; ++k) {
            unsigned char byte = (unsigned char) text[begin + k];
            if (byte >= 'A' && byte <= 'Z')
                byte = (unsigned char) (byte - 'A' + 'a');
            if (byte != (unsigned char) name[k])
                break;
        }
        if (begin + k == end && name[k] == '\0')
            return names[i].code;
    }
    return IV_NONE;
}

#endif
