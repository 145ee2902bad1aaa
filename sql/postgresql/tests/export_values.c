/*
 * export_values.c - the exports' own answers for the extension's test
 * exports.sql: writes a psql script of COPY blocks that fill the tables of
 * expected values, from calls of libmirval16 through mirval16.h.
 *
 *   export_values > export_values.sql
 *
 * The rows cover every interval text of the names that the hosts share
 * (the library's strings in their spellings, every long name, with the
 * answer of the string export on its library string) and every code,
 * serials at
 * every edge (0, the range's ends, LONGTODATE's last serial, PostgreSQL's
 * first and last dates, the int32 ends) and a stride through the range,
 * and numbers up to the int32 ends.  Besides each answer the table of
 * differences says whether the answer is a count at all, from the rules of
 * mirval16.h; the script checks those rules against the string exports.
 * Only questions that name an interval are asked: a text or code that
 * names none is an error (intervals.sql).
 */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>

#include "mirval16.h"

#define LAST_CONVERTIBLE_SERIAL 9999999 /* 29279-01-23, mirval16.h */
#define FIRST_DATE_SERIAL (-2415019)    /* 4714-11-24 BC, PostgreSQL's first date */
#define LAST_DATE_SERIAL 2145068474     /* 5874897-12-31, PostgreSQL's last date */

/* An interval text as SQL gets it, the text that the string export is
 * called with for the answer (a long name's library string), and the code
 * that each kind of function reads in it (leading spaces count only for
 * LNGDATEADD: a text with them is asked of LNGDATEADD only). */
typedef struct IntervalString {
    const char *text;
    const char *library;
    int16_t add_code;
    int16_t diff_code; /* LNGDATEDIFF and LNGDATEPART; IV_NONE: asked of LNGDATEADD only */
    const char *reason;
} IntervalString;

static const IntervalString STRINGS[] = {
    {"yyyy", "yyyy", IV_YEAR, IV_YEAR, "year, lower case"},
    {"YYYY", "YYYY", IV_YEAR, IV_YEAR, "year, upper case"},
    {"q", "q", IV_QUARTER, IV_QUARTER, "quarter"},
    {"M", "M", IV_MONTH, IV_MONTH, "month"},
    {"m  ", "m  ", IV_MONTH, IV_MONTH, "trailing spaces are ignored"},
    {" m", " m", IV_MONTH, IV_NONE, "a leading space is ignored by LNGDATEADD only"},
    {"d", "d", IV_DAY, IV_DAY, "day"},
    {"w", "w", IV_WEEKDAY, IV_WEEKDAY, "weekday"},
    {"Y", "Y", IV_DAYOFYEAR, IV_DAYOFYEAR, "day of year"},
    {"ww", "ww", IV_WEEK, IV_WEEK, "week"},
    {"wW ", "wW ", IV_WEEK, IV_WEEK, "week, mixed case, trailing space"},
    {"year", "yyyy", IV_YEAR, IV_YEAR, "the year, not y"},
    {"YEARS ", "yyyy", IV_YEAR, IV_YEAR, "plural, upper case, trailing space"},
    {"quarter", "q", IV_QUARTER, IV_QUARTER, "quarter"},
    {"Quarters", "q", IV_QUARTER, IV_QUARTER, "plural, mixed case"},
    {"month", "m", IV_MONTH, IV_MONTH, "month"},
    {"  months", "m", IV_MONTH, IV_NONE, "leading spaces, for LNGDATEADD"},
    {"week", "ww", IV_WEEK, IV_WEEK, "the calendar week, not w"},
    {"weeks", "ww", IV_WEEK, IV_WEEK, "plural"},
    {"day", "d", IV_DAY, IV_DAY, "day"},
    {"Days", "d", IV_DAY, IV_DAY, "plural"},
    {"weekday", "w", IV_WEEKDAY, IV_WEEKDAY, "weekday"},
    {"weekdays", "w", IV_WEEKDAY, IV_WEEKDAY, "plural"},
    {"DayOfYear", "y", IV_DAYOFYEAR, IV_DAYOFYEAR, "the day of year, mixed case"},
    {"daysofyear", "y", IV_DAYOFYEAR, IV_DAYOFYEAR, "plural, the longest name"},
};
#define STRING_COUNT (sizeof STRINGS / sizeof STRINGS[0])

/* Whether LNGDATEDIFF and LNGDATEPART are asked of the text. */
static int for_diff(const IntervalString *string) { return string->diff_code != IV_NONE; }

/* Codes: every one that names an interval. */
static const int16_t CODES[] = {IV_YEAR, IV_MONTH, IV_DAY, IV_WEEKDAY, IV_DAYOFYEAR,
                                IV_WEEK, IV_QUARTER};
#define CODE_COUNT (sizeof CODES / sizeof CODES[0])

/* Serials at the edges. */
static const int32_t EDGE_SERIALS[] = {
    INT32_MIN, INT32_MIN + 1, FIRST_DATE_SERIAL, -693594, -1, 0, 1, 2, 7, 8, 59, 60, 61,
    366, 367, 36525, 36526, 36556, 36585, 36891, 36892, 2958464, MIRVAL16_MAXSERIAL,
    MIRVAL16_MAXSERIAL + 1, LAST_CONVERTIBLE_SERIAL - 1, LAST_CONVERTIBLE_SERIAL,
    LAST_CONVERTIBLE_SERIAL + 1, LAST_DATE_SERIAL, INT32_MAX - 1, INT32_MAX};
#define EDGE_COUNT (sizeof EDGE_SERIALS / sizeof EDGE_SERIALS[0])

static const int32_t NUMBERS[] = {0, 1, -1, 2, 12, -12, 13, 54, 97199, 97200,
                                  2958464, -2958464, INT32_MAX, INT32_MIN};
#define NUMBER_COUNT (sizeof NUMBERS / sizeof NUMBERS[0])

/* The serials of the part and conversion tables: the edges and every
 * 997th serial from 1 up to beyond LONGTODATE's last (some 10000). */
#define STRIDE 997
static int32_t serials[EDGE_COUNT + LAST_CONVERTIBLE_SERIAL / STRIDE + 3];
static size_t serial_count;

/* A few serials for the tables over pairs and numbers. */
static const int32_t FEW_SERIALS[] = {INT32_MIN, FIRST_DATE_SERIAL, -1, 0, 1, 2, 60, 61, 36556,
                                      36585, 36891, 36892, 1000000, MIRVAL16_MAXSERIAL,
                                      MIRVAL16_MAXSERIAL + 1, LAST_CONVERTIBLE_SERIAL,
                                      LAST_CONVERTIBLE_SERIAL + 1, LAST_DATE_SERIAL, INT32_MAX};
#define FEW_COUNT (sizeof FEW_SERIALS / sizeof FEW_SERIALS[0])

static int convertible(int32_t serial) {
    return serial >= 1 && serial <= LAST_CONVERTIBLE_SERIAL;
}

/* Whether LNGDATEDIFF's answer for the code is a count, by mirval16.h:
 * days and weeks between any two serials (when the count fits 32 bits),
 * months, quarters and years only between serials that LONGTODATE
 * converts; no unknown code counts. */
static int diff_counts(int16_t code, int32_t serial1, int32_t serial2) {
    const int64_t days = (int64_t)serial2 - serial1;
    switch (code) {
        case IV_DAY:
        case IV_DAYOFYEAR:
            return days >= INT32_MIN && days <= INT32_MAX;
        case IV_WEEKDAY:
        case IV_WEEK:
            return 1;
        case IV_YEAR:
        case IV_QUARTER:
        case IV_MONTH:
            return convertible(serial1) && convertible(serial2);
        default:
            return 0;
    }
}

/* Stops the program when the table of strings says other than the exports. */
static void fail(const char *what, const IntervalString *string) {
    fprintf(stderr, "export_values: '%s' (%s): %s\n", string->text, string->reason, what);
    exit(1);
}

static void strings_and_codes(void) {
    size_t i, j, k;
    /* The table's own claims about the strings, checked against the
     * string exports on every serial pair and number used below. */
    for (i = 0; i < STRING_COUNT; ++i) {
        const IntervalString *string = &STRINGS[i];
        for (j = 0; j < FEW_COUNT; ++j) {
            for (k = 0; k < FEW_COUNT && for_diff(string); ++k) {
                if (LNGDATEDIFF(string->library, FEW_SERIALS[j], FEW_SERIALS[k]) !=
                    LNGDATEDIFF2(string->diff_code, FEW_SERIALS[j], FEW_SERIALS[k]))
                    fail("LNGDATEDIFF reads another interval", string);
            }
            for (k = 0; k < NUMBER_COUNT; ++k) {
                if (LNGDATEADD(string->library, NUMBERS[k], FEW_SERIALS[j]) !=
                    LNGDATEADD2(string->add_code, NUMBERS[k], FEW_SERIALS[j]))
                    fail("LNGDATEADD reads another interval", string);
            }
            if (for_diff(string) && LNGDATEPART(string->library, FEW_SERIALS[j]) !=
                                        LNGDATEPART2(string->diff_code, FEW_SERIALS[j]))
                fail("LNGDATEPART reads another interval", string);
        }
    }

    /* interval, code (one of them \N), number, serial, answer */
    puts("COPY export_adds (interval, code, number, serial, answer) FROM STDIN;");
    for (j = 0; j < FEW_COUNT; ++j) {
        for (k = 0; k < NUMBER_COUNT; ++k) {
            const int32_t serial = FEW_SERIALS[j], number = NUMBERS[k];
            for (i = 0; i < STRING_COUNT; ++i)
                printf("%s\t\\N\t%" PRId32 "\t%" PRId32 "\t%" PRId32 "\n", STRINGS[i].text, number,
                       serial, LNGDATEADD(STRINGS[i].library, number, serial));
            for (i = 0; i < CODE_COUNT; ++i)
                printf("\\N\t%d\t%" PRId32 "\t%" PRId32 "\t%" PRId32 "\n", CODES[i], number, serial,
                       LNGDATEADD2(CODES[i], number, serial));
        }
    }
    puts("\\.");

    /* interval, code, serial1, serial2, answer, counts */
    puts("COPY export_diffs (interval, code, serial1, serial2, answer, counts) FROM STDIN;");
    for (j = 0; j < FEW_COUNT; ++j) {
        for (k = 0; k < FEW_COUNT; ++k) {
            const int32_t serial1 = FEW_SERIALS[j], serial2 = FEW_SERIALS[k];
            for (i = 0; i < STRING_COUNT; ++i)
                if (for_diff(&STRINGS[i]))
                    printf("%s\t\\N\t%" PRId32 "\t%" PRId32 "\t%" PRId32 "\t%c\n",
                           STRINGS[i].text, serial1, serial2,
                           LNGDATEDIFF(STRINGS[i].library, serial1, serial2),
                           diff_counts(STRINGS[i].diff_code, serial1, serial2) ? 't' : 'f');
            for (i = 0; i < CODE_COUNT; ++i)
                printf("\\N\t%d\t%" PRId32 "\t%" PRId32 "\t%" PRId32 "\t%c\n", CODES[i], serial1,
                       serial2, LNGDATEDIFF2(CODES[i], serial1, serial2),
                       diff_counts(CODES[i], serial1, serial2) ? 't' : 'f');
        }
    }
    puts("\\.");

    /* interval, code, serial, answer */
    puts("COPY export_parts (interval, code, serial, answer) FROM STDIN;");
    for (j = 0; j < serial_count; ++j) {
        for (i = 0; i < STRING_COUNT; ++i)
            if (for_diff(&STRINGS[i]))
                printf("%s\t\\N\t%" PRId32 "\t%" PRId32 "\n", STRINGS[i].text, serials[j],
                       LNGDATEPART(STRINGS[i].library, serials[j]));
        for (i = 0; i < CODE_COUNT; ++i)
            printf("\\N\t%d\t%" PRId32 "\t%" PRId32 "\n", CODES[i], serials[j],
                   LNGDATEPART2(CODES[i], serials[j]));
    }
    puts("\\.");
}

static void conversions(void) {
    size_t j;
    int year, month, day;
    /* serial, converted, year, month, day (LONGTODATE), lngyear, lngmonth,
     * lngday, back (DATETOLONG of the converted record) */
    puts("COPY export_serials (serial, converted, year, month, day, lngyear, lngmonth, lngday, back)"
         " FROM STDIN;");
    for (j = 0; j < serial_count; ++j) {
        DATEREC record = {0, 0, 0, 0};
        const int converted = LONGTODATE(serials[j], &record) != MIRVAL16_FALSE;
        printf("%" PRId32 "\t%c\t%d\t%d\t%d\t%d\t%d\t%d\t%" PRId32 "\n", serials[j],
               converted ? 't' : 'f', record.YEAR, record.MONTH, record.DAY, LNGYEAR(serials[j]),
               LNGMONTH(serials[j]), LNGDAY(serials[j]), converted ? DATETOLONG(&record) : 0);
    }
    puts("\\.");

    /* year, month, day, answer: the years at the edges, months and days
     * just outside and inside */
    puts("COPY export_dateserials (year, month, day, answer) FROM STDIN;");
    {
        static const int YEARS[] = {INT16_MIN, -1, 0, 1, 1899, 1900, 1904, 2000, 2100, 9999, 10000,
                                    29279, INT16_MAX};
        static const int DAYS[] = {INT16_MIN, -1, 0, 1, 2, 28, 29, 30, 31, 32, INT16_MAX};
        size_t y, d;
        for (y = 0; y < sizeof YEARS / sizeof YEARS[0]; ++y)
            for (month = -1; month <= 13; ++month)
                for (d = 0; d < sizeof DAYS / sizeof DAYS[0]; ++d) {
                    year = YEARS[y];
                    day = DAYS[d];
                    printf("%d\t%d\t%d\t%" PRId32 "\n", year, month, day,
                           LNGDATESERIAL((int16_t)year, (int16_t)month, (int16_t)day));
                }
    }
    puts("\\.");
}

int main(void) {
    size_t i;
    int32_t serial;
    for (i = 0; i < EDGE_COUNT; ++i)
        serials[serial_count++] = EDGE_SERIALS[i];
    for (serial = 1; serial <= LAST_CONVERTIBLE_SERIAL + STRIDE; serial += STRIDE)
        serials[serial_count++] = serial;
    strings_and_codes();
    conversions();
    return fflush(stdout) == 0 && !ferror(stdout) ? 0 : 1;
}
