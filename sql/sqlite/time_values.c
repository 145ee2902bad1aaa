/* time_values.c - SQLite's time values beyond a date (time_values.h). */
#include "time_values.h"

#include <stdbool.h>

#define HOURS_PER_DAY 24
#define MINUTES_PER_HOUR 60
#define SECONDS_PER_MINUTE 60

/* " HH:MM" and ":SS", the lengths of the fields. */
#define HOURS_MINUTES_LENGTH 6
#define SECONDS_LENGTH 3
_Static_assert(TIME_VALUES_LONGEST == HOURS_MINUTES_LENGTH + SECONDS_LENGTH + 1 +
                                          TIME_VALUES_MOST_FRACTION,
               "a separator, HH:MM, :SS, the point and the fraction");

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

/* The value of the two digits at text, or -1 if either is no digit. */
static int two_digits(const char *text) {
    if (!is_digit(text[0]) || !is_digit(text[1])) {
        return -1;
    }
    return (text[0] - '0') * 10 + (text[1] - '0'); /* [0, 99] */
}

/* Whether text[0, length) begins a time zone as SQLite reads one: 'Z' or
 * a sign, after any spaces. */
static bool is_zone(const char *text, size_t length) {
    size_t at = 0;
    while (at < length && text[at] == ' ') {
        ++at;
    }
    return at < length && (text[at] == 'Z' || text[at] == 'z' || text[at] == '+' || text[at] == '-');
}

TimeReading time_values_read_time(const char *text, size_t length) {
    if (length == 0) {
        return TIME_NONE;
    }
    /* One separator, then HH:MM. */
    if (length < HOURS_MINUTES_LENGTH || (text[0] != ' ' && text[0] != 'T') || text[3] != ':') {
        return TIME_MALFORMED;
    }
    const int hours = two_digits(text + 1);   /* [-1, 99] */
    const int minutes = two_digits(text + 4); /* [-1, 99] */
    if (hours < 0 || minutes < 0) {
        return TIME_MALFORMED;
    }
    size_t at = HOURS_MINUTES_LENGTH; /* [6, length] */
    int seconds = 0;                  /* [0, 99] */
    if (at < length && text[at] == ':') {
        if (length - at < SECONDS_LENGTH || (seconds = two_digits(text + at + 1)) < 0) {
            return TIME_MALFORMED;
        }
        at += SECONDS_LENGTH;
        if (at < length && text[at] == '.') {
            const size_t first = ++at; /* the first digit of the fraction */
            while (at < length && is_digit(text[at])) {
                ++at;
            }
            if (at == first) {
                return TIME_MALFORMED; /* a point and no digit */
            }
            if (at - first > TIME_VALUES_MOST_FRACTION) {
                return TIME_TOO_PRECISE;
            }
        }
    }
    if (at < length) {
        return is_zone(text + at, length - at) ? TIME_ZONE : TIME_MALFORMED;
    }
    if (hours >= HOURS_PER_DAY) {
        return TIME_NO_SUCH_HOUR;
    }
    if (minutes >= MINUTES_PER_HOUR) {
        return TIME_NO_SUCH_MINUTE;
    }
    return seconds >= SECONDS_PER_MINUTE ? TIME_NO_SUCH_SECOND : TIME_OF_DAY;
}

const char *time_values_time_reason(TimeReading reading) {
    switch (reading) {
    case TIME_MALFORMED:
        return "expected YYYY-MM-DD, or YYYY-MM-DD and a time HH:MM, HH:MM:SS or HH:MM:SS.SSS "
               "after a space or T";
    case TIME_NO_SUCH_HOUR:
        return "no such time: hours run 00 .. 23 (24:00 is 00:00 of the next day)";
    case TIME_NO_SUCH_MINUTE:
        return "no such time: minutes run 00 .. 59";
    case TIME_NO_SUCH_SECOND:
        return "no such time: seconds run 00 .. 59 (no leap second)";
    case TIME_TOO_PRECISE:
        return "a time with more than 9 digits of a second";
    default: /* TIME_ZONE */
        return "a time zone is not taken: datetime(x) gives the time in UTC, without one";
    }
}

/* Whether text[0, length) is a number as SQLite reads a Julian day
 * number from a text: a sign or not, digits with a point among or after
 * them (or a point and digits), an exponent or not. */
static bool is_number(const char *text, size_t length) {
    size_t at = 0;
    if (at < length && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    size_t digits = 0;
    while (at < length && is_digit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < length && text[at] == '.') {
        ++at;
        while (at < length && is_digit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at < length && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < length && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const size_t first = at;
        while (at < length && is_digit(text[at])) {
            ++at;
        }
        if (at == first) {
            return false;
        }
    }
    return at == length;
}

/* Whether text[0, length) is 'now' in any case of its letters. */
static bool is_now(const char *text, size_t length) {
    static const char NOW[] = "now";
    if (length != sizeof NOW - 1) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? (char)(text[i] - 'A' + 'a') : text[i];
        if (c != NOW[i]) {
            return false;
        }
    }
    return true;
}

const char *time_values_refused_form(const char *text, size_t length) {
    if (is_now(text, length)) {
        return "the functions are deterministic and read no clock: use date('now') or "
               "datetime('now')";
    }
    if (is_number(text, length)) {
        return "a number kept as text is not taken: a serial goes as an INTEGER, a Julian day "
               "number through datetime(x)";
    }
    return NULL;
}
