/*
 * exports_table.c - prints, as SQL, a table of calls of the SQL functions
 * with the answers that libmirval16.so's exports give for them: some 12600
 * rows, every function in both kinds, over pseudo-random arguments (a
 * fixed seed) and the edges of the range.  exports_table.sql counts the
 * rows in which mirval16.so answers otherwise.
 *
 * Every interval text of the table of names that the hosts share is
 * called, with spaces and in either case: the answer expected for a long
 * name is that of the string export on the library's string ('month' as
 * 'm'), for a library string the string export's own.  Only questions
 * that name an interval are asked: a text or code that names none is an
 * error (errors.sql).
 *
 * The answer for a date is worked out here from the header's rules alone:
 * the export's answer on the date's serial, NULL for its "no answer" 0,
 * and a date result written by LONGTODATE.  The dates themselves are
 * written from their serials by a conversion of this program's own (days
 * to civil date, valid for every serial), so that dates outside what
 * LONGTODATE converts are tried too.
 */
#include <inttypes.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>

#include "mirval16.h"

#define ROWS_PER_KIND 600 /* rows per function and kind of day */

/* xorshift64* (Vigna, "An experimental exploration of Marsaglia's
 * xorshift generators, scrambled", 2016); any fixed seed but 0. */
static uint64_t state = 0x9E3779B97F4A7C15u;
static uint64_t next(void) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Du;
}
/* Uniform enough in [least, most] for a test (most - least < 2^32). */
static int64_t between(int64_t least, int64_t most) {
    return least + (int64_t)(next() % (uint64_t)(most - least + 1));
}

/* The serial range of a date text: 0000-01-01 .. 99999-12-31. */
#define FIRST_DATE_SERIAL (-693959)
#define LAST_DATE_SERIAL 35830290

/* A serial for a day argument: mostly in the range, with its edges, the
 * dates after 9999 and some beyond what LONGTODATE converts.  A date must
 * have a text, so dateOnly keeps it inside the serials of date texts. */
static int32_t some_serial(bool dateOnly) {
    static const int32_t edges[] = {1, 2, 59, 60, 61, 36526, 2958465, 2958466, 9999999, 10000000, 0, -1};
    const uint64_t pick = next() % 16;
    if (pick < 9) {
        return (int32_t)between(1, MIRVAL16_MAXSERIAL);
    }
    if (pick < 11) {
        return edges[next() % (sizeof edges / sizeof edges[0])];
    }
    if (pick < 13) {
        return (int32_t)between(MIRVAL16_MAXSERIAL + 1, 9999999);
    }
    if (dateOnly || pick < 15) {
        return (int32_t)between(FIRST_DATE_SERIAL, LAST_DATE_SERIAL);
    }
    return (int32_t)between(INT32_MIN, INT32_MAX);
}

/* Days to the proleptic Gregorian civil date (H. Hinnant, "chrono-
 * Compatible Low-Level Date Algorithms", civil_from_days), for days
 * counted from 1970-01-01; serial 25569 is 1970-01-01. */
#define SERIAL_1970 25569
static void civil(int32_t serial, int64_t *year, int *month, int *day) {
    const int64_t z = (int64_t)serial - SERIAL_1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;                                 /* [0, 146096] */
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; /* [0, 399] */
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          /* [0, 365] */
    const int64_t mp = (5 * doy + 2) / 153;                               /* [0, 11] */
    *day = (int)(doy - (153 * mp + 2) / 5 + 1);
    *month = (int)(mp < 10 ? mp + 3 : mp - 9);
    *year = yoe + era * 400 + (*month <= 2);
}

/* A day argument as SQL: the serial, or its date text. */
static void print_day(bool date, int32_t serial) {
    if (!date) {
        printf("%" PRId32, serial);
        return;
    }
    int64_t year;
    int month;
    int day;
    civil(serial, &year, &month, &day);
    printf("'%04" PRId64 "-%02d-%02d'", year, month, day);
}

/* A date result: LONGTODATE's date, or NULL for 0. */
static void print_date_result(int32_t serial) {
    DATEREC date;
    if (serial == 0 || LONGTODATE(serial, &date) != MIRVAL16_TRUE) {
        printf("NULL");
        return;
    }
    printf("'%04d-%02d-%02d'", date.YEAR, date.MONTH, date.DAY);
}

/* A count or part: the export's answer; for a date NULL in place of a 0
 * that is no answer. */
static void print_count(bool noAnswer, int32_t count) {
    if (noAnswer) {
        printf("NULL");
    } else {
        printf("%" PRId32, count);
    }
}

/* Interval texts as SQL gets them, the text that the string export is
 * called with for the answer, and the code it names; addOnly for a text
 * with leading spaces, which only LNGDATEADD ignores.  The texts after
 * the library's own are every long name, in some spelling each. */
typedef struct Interval {
    const char *text;
    const char *library;
    int16_t code;
    bool addOnly;
} Interval;
static const Interval INTERVALS[] = {
    {"yyyy", "yyyy", IV_YEAR, false},      {"YYYY", "YYYY", IV_YEAR, false},
    {"q", "q", IV_QUARTER, false},         {"Q ", "Q ", IV_QUARTER, false},
    {"m", "m", IV_MONTH, false},           {"M", "M", IV_MONTH, false},
    {"d", "d", IV_DAY, false},             {"D  ", "D  ", IV_DAY, false},
    {"w", "w", IV_WEEKDAY, false},         {"y", "y", IV_DAYOFYEAR, false},
    {"ww", "ww", IV_WEEK, false},          {"Ww", "Ww", IV_WEEK, false},
    {" m", " m", IV_MONTH, true},          {"  yyyy ", "  yyyy ", IV_YEAR, true},
    {"year", "yyyy", IV_YEAR, false},      {"Years ", "yyyy", IV_YEAR, false},
    {"quarter", "q", IV_QUARTER, false},   {"QUARTERS", "q", IV_QUARTER, false},
    {"month", "m", IV_MONTH, false},       {" months", "m", IV_MONTH, true},
    {"week", "ww", IV_WEEK, false},        {"weeks", "ww", IV_WEEK, false},
    {"Day", "d", IV_DAY, false},           {"days", "d", IV_DAY, false},
    {"weekday", "w", IV_WEEKDAY, false},   {"WeekDays", "w", IV_WEEKDAY, false},
    {"dayofyear", "y", IV_DAYOFYEAR, false}, {"DAYSOFYEAR  ", "y", IV_DAYOFYEAR, false},
};
#define INTERVAL_COUNT (sizeof INTERVALS / sizeof INTERVALS[0])

/* An interval for LNGDATEADD (any), or for LNGDATEDIFF and LNGDATEPART
 * (none with leading spaces). */
static const Interval *some_interval(bool forAdd) {
    for (;;) {
        const Interval *interval = &INTERVALS[next() % INTERVAL_COUNT];
        if (forAdd || !interval->addOnly) {
            return interval;
        }
    }
}

static bool is_calendar(int16_t code) {
    return code == IV_YEAR || code == IV_QUARTER || code == IV_MONTH;
}
static bool converts(int32_t serial) { return serial >= 1 && serial <= 9999999; }

/* The header's rule for a difference: no answer for an unknown code, and
 * for a calendar count when either serial is not converted. */
static bool diff_has_no_answer(int16_t code, int32_t serial1, int32_t serial2) {
    const bool known = code >= IV_YEAR && code <= IV_QUARTER;
    return !known || (is_calendar(code) && (!converts(serial1) || !converts(serial2)));
}

/* A serial within 400 days of serial, inside the serials of its kind. */
static int32_t near(bool date, int32_t serial) {
    const int64_t least = date ? FIRST_DATE_SERIAL : INT32_MIN;
    const int64_t most = date ? LAST_DATE_SERIAL : INT32_MAX;
    int64_t other = (int64_t)serial + between(-400, 400);
    other = other < least ? least : other > most ? most : other;
    return (int32_t)other;
}

static void stop(const char *what) {
    fprintf(stderr, "exports_table: %s\n", what);
    exit(1);
}

static int32_t some_number(void) {
    const uint64_t pick = next() % 8;
    if (pick < 5) {
        return (int32_t)between(-50, 50);
    }
    if (pick < 7) {
        return (int32_t)between(-3000000, 3000000);
    }
    return (int32_t)between(INT32_MIN, INT32_MAX);
}

static int16_t some_code(void) { return (int16_t)between(IV_YEAR, IV_QUARTER); }

int main(void) {
    printf("CREATE TABLE calls(function TEXT, a, b, c, expected);\nBEGIN;\n");
    for (int date = 0; date <= 1; ++date) {
        for (int row = 0; row < ROWS_PER_KIND; ++row) {
            const Interval *interval = some_interval(true);
            const int16_t code = some_code();
            const int32_t number = some_number();
            const int32_t s1 = some_serial(date);
            const int32_t s2 = next() % 4 == 0 ? near(date, s1) : some_serial(date);

            int32_t answer = LNGDATEADD(interval->library, number, s1);
            if (answer != LNGDATEADD2(interval->code, number, s1)) {
                stop("LNGDATEADD's interval code in INTERVALS is wrong");
            }
            printf("INSERT INTO calls VALUES('LNGDATEADD', '%s', %" PRId32 ", ", interval->text, number);
            print_day(date, s1);
            printf(", ");
            date ? print_date_result(answer) : (void)printf("%" PRId32, answer);
            printf(");\n");

            answer = LNGDATEADD2(code, number, s1);
            printf("INSERT INTO calls VALUES('LNGDATEADD2', %d, %" PRId32 ", ", code, number);
            print_day(date, s1);
            printf(", ");
            date ? print_date_result(answer) : (void)printf("%" PRId32, answer);
            printf(");\n");

            interval = some_interval(false);
            answer = LNGDATEDIFF(interval->library, s1, s2);
            if (answer != LNGDATEDIFF2(interval->code, s1, s2)) {
                stop("LNGDATEDIFF's interval code in INTERVALS is wrong");
            }
            printf("INSERT INTO calls VALUES('LNGDATEDIFF', '%s', ", interval->text);
            print_day(date, s1);
            printf(", ");
            print_day(date, s2);
            printf(", ");
            print_count(date && diff_has_no_answer(interval->code, s1, s2), answer);
            printf(");\n");

            answer = LNGDATEDIFF2(code, s1, s2);
            printf("INSERT INTO calls VALUES('LNGDATEDIFF2', %d, ", code);
            print_day(date, s1);
            printf(", ");
            print_day(date, s2);
            printf(", ");
            print_count(date && diff_has_no_answer(code, s1, s2), answer);
            printf(");\n");

            interval = some_interval(false);
            answer = LNGDATEPART(interval->library, s1);
            printf("INSERT INTO calls VALUES('LNGDATEPART', '%s', ", interval->text);
            print_day(date, s1);
            printf(", NULL, ");
            print_count(date && answer == 0, answer);
            printf(");\n");

            answer = LNGDATEPART2(code, s1);
            printf("INSERT INTO calls VALUES('LNGDATEPART2', %d, ", code);
            print_day(date, s1);
            printf(", NULL, ");
            print_count(date && answer == 0, answer);
            printf(");\n");

            static const char *const SPLITS[] = {"LNGYEAR", "LNGMONTH", "LNGDAY"};
            const int16_t parts[] = {LNGYEAR(s1), LNGMONTH(s1), LNGDAY(s1)};
            for (int i = 0; i < 3; ++i) {
                printf("INSERT INTO calls VALUES('%s', ", SPLITS[i]);
                print_day(date, s1);
                printf(", NULL, NULL, ");
                print_count(date && parts[i] == 0, parts[i]);
                printf(");\n");
            }

            if (date) {
                /* DATETOLONG: the export's answer for the date's record (a
                 * year beyond 16 bits it cannot be given: 0 too), NULL for
                 * its 0.  Over 1899 .. 9999 the civil date and the export
                 * must agree on the serial. */
                int64_t year;
                int month;
                int day;
                civil(s1, &year, &month, &day);
                answer = 0;
                if (year >= INT16_MIN && year <= INT16_MAX) {
                    const DATEREC record = {(int16_t)year, (int16_t)month, (int16_t)day, 0};
                    answer = DATETOLONG(&record);
                }
                if (year >= 1899 && year <= 9999 && answer != (converts(s1) ? s1 : 0)) {
                    stop("DATETOLONG disagrees with the civil date");
                }
                printf("INSERT INTO calls VALUES('DATETOLONG', ");
                print_day(true, s1);
                printf(", NULL, NULL, ");
                print_count(answer == 0, answer);
                printf(");\n");
            } else {
                const int32_t serial = next() % 2 ? s1 : (int32_t)between(INT32_MIN, INT32_MAX);
                printf("INSERT INTO calls VALUES('LONGTODATE', %" PRId32 ", NULL, NULL, ", serial);
                print_date_result(serial);
                printf(");\n");

                const int16_t year = (int16_t)(next() % 4 ? between(1890, 10010) : between(INT16_MIN, INT16_MAX));
                const int16_t month = (int16_t)between(-1, 14);
                const int16_t day = (int16_t)(next() % 8 ? between(-1, 32) : between(INT16_MIN, INT16_MAX));
                printf("INSERT INTO calls VALUES('LNGDATESERIAL', %d, %d, %d, %" PRId32 ");\n", year,
                       month, day, LNGDATESERIAL(year, month, day));
            }
        }
    }
    printf("COMMIT;\n");
    return 0;
}
