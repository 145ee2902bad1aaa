/*
 * reference.c - the answers of the native library (libmirval16) for the
 * host tests that compare a host's answers with the exports' own, and the
 * table of interval names that every host shares, for the tests that try
 * each name.  One program for every host's tests.
 *
 *     mirval16_reference FUNCTION [INTERVAL] < rows > answers
 *     mirval16_reference --text FUNCTION [INTERVAL] < rows > answers
 *     mirval16_reference --interval-names > names
 *     mirval16_reference --values > values
 *
 * FUNCTION is the name of an export; INTERVAL is the code (a decimal
 * number) of LNGDATEADD2, LNGDATEDIFF2 and LNGDATEPART2, or the string
 * handed to LNGDATEADD, LNGDATEDIFF and LNGDATEPART as it is.  Standard
 * input holds rows of the export's other arguments; standard output gets
 * one row of answers per input row:
 *
 *     LNGDATEADD*    number serial          -> serial
 *     LNGDATEDIFF*   serial1 serial2        -> count
 *     mirval16_diff_answers  serial1 serial2 -> 1 when LNGDATEDIFF2's
 *                    count is an answer, 0 when its 0 is none (mirval16.h)
 *     LNGDATEPART*, LNGYEAR, LNGMONTH, LNGDAY  serial -> answer
 *     LONGTODATE     serial                 -> flag year month day weekday
 *                    (of a record zeroed before each call)
 *     LNGMDYPARTS    serial                 -> flag month day year
 *     DATETOLONG, LNGDATESERIAL  year month day -> serial
 *                    (each an int16 value)
 *
 * A row is the machine's int32 values (the tests run on little-endian
 * machines: x86-64, Arm), or with --text decimal integers separated by
 * white space in, and one line of them, separated by spaces, out.
 * mirval16_diff_answers takes the INTERVAL as a code or as a string: a
 * string's code is the one its text names for the export, found by
 * LNGDATEPART (whose reading of a string is LNGDATEDIFF's) on 2000-12-31,
 * whose seven parts differ.  With the binary rows and the functions of
 * the exports, the program answers as js/tests/reference.c does.
 *
 * --interval-names prints the table of hosts/interval_names.h, one name a
 * line, a tab, and the library string of its interval in the case the
 * export takes ("month\tM"), in the table's order.
 *
 * --values prints the numbers of the contract that mirval16.h names, one
 * a line: the name, a tab and the value ("MIRVAL16_MAXSERIAL\t2958465"),
 * for tests written in languages that do not read the header.
 */
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "interval_names.h"
#include "mirval16.h"

#define ROWS_PER_READ 4096
#define MOST_COLUMNS 5

typedef enum Function {
    ADD2, ADD, DIFF2, DIFF, DIFFANSWERS, PART2, PART, YEAR, MONTH, DAY, TODATE, MDYPARTS, TOLONG, SERIAL
} Function;

static const struct {
    const char *name;
    Function function;
    int inputs;
    int outputs;
    int takesInterval;
} FUNCTIONS[] = {
    {"LNGDATEADD2", ADD2, 2, 1, 1},  {"LNGDATEADD", ADD, 2, 1, 1},
    {"LNGDATEDIFF2", DIFF2, 2, 1, 1}, {"LNGDATEDIFF", DIFF, 2, 1, 1},
    {"mirval16_diff_answers", DIFFANSWERS, 2, 1, 1},
    {"LNGDATEPART2", PART2, 1, 1, 1}, {"LNGDATEPART", PART, 1, 1, 1},
    {"LNGYEAR", YEAR, 1, 1, 0},       {"LNGMONTH", MONTH, 1, 1, 0},
    {"LNGDAY", DAY, 1, 1, 0},         {"LONGTODATE", TODATE, 1, 5, 0},
    {"LNGMDYPARTS", MDYPARTS, 1, 4, 0}, {"DATETOLONG", TOLONG, 3, 1, 0},
    {"LNGDATESERIAL", SERIAL, 3, 1, 0},
};

static int usage(void) {
    fputs("usage: mirval16_reference [--text] FUNCTION [INTERVAL] < rows > answers\n"
          "       mirval16_reference --interval-names\n"
          "       mirval16_reference --values\n", stderr);
    return 2;
}

/* The code that a string names for LNGDATEDIFF: its part of 2000-12-31
 * (serial 36891), a Sunday, the 366th day, in week 54, whose year,
 * quarter, month, day, weekday, day of year and week all differ. */
static int16_t code_of_string(const char *text) {
    switch (LNGDATEPART(text, 36891)) {
        case 2000: return IV_YEAR;
        case 4: return IV_QUARTER;
        case 12: return IV_MONTH;
        case 31: return IV_DAY;
        case 1: return IV_WEEKDAY;
        case 366: return IV_DAYOFYEAR;
        case 54: return IV_WEEK;
        default: return IV_NONE;
    }
}

static int print_values(void) {
    printf("MIRVAL16_FIRSTSERIAL\t%d\n", MIRVAL16_FIRSTSERIAL);
    printf("MIRVAL16_MAXSERIAL\t%d\n", MIRVAL16_MAXSERIAL);
    printf("MIRVAL16_MAXCONVERTIBLE\t%d\n", MIRVAL16_MAXCONVERTIBLE);
    printf("MIRVAL16_FIRSTYEAR\t%d\n", MIRVAL16_FIRSTYEAR);
    printf("MIRVAL16_LASTYEAR\t%d\n", MIRVAL16_LASTYEAR);
    printf("MIRVAL16_INTERVALBYTES\t%d\n", MIRVAL16_INTERVALBYTES);
    printf("MIRVAL16_DAYS400YEARS\t%d\n", MIRVAL16_DAYS400YEARS);
    return ferror(stdout) ? 1 : 0;
}

static int print_interval_names(void) {
    size_t count;
    const IntervalName *names = interval_names(&count);
    for (size_t i = 0; i < count; ++i)
        printf("%s\t%s\n", names[i].name, interval_library_string(names[i].code));
    return ferror(stdout) ? 1 : 0;
}

static void answer(Function function, int16_t code, const char *text, const int32_t *in, int32_t *out) {
    DATEREC record = {0, 0, 0, 0};
    int16_t month = 0, day = 0, year = 0;
    switch (function) {
        case ADD2: out[0] = LNGDATEADD2(code, in[0], in[1]); break;
        case ADD: out[0] = LNGDATEADD(text, in[0], in[1]); break;
        case DIFF2: out[0] = LNGDATEDIFF2(code, in[0], in[1]); break;
        case DIFF: out[0] = LNGDATEDIFF(text, in[0], in[1]); break;
        case DIFFANSWERS: out[0] = mirval16_diff_answers(code, in[0], in[1]) == MIRVAL16_TRUE; break;
        case PART2: out[0] = LNGDATEPART2(code, in[0]); break;
        case PART: out[0] = LNGDATEPART(text, in[0]); break;
        case YEAR: out[0] = LNGYEAR(in[0]); break;
        case MONTH: out[0] = LNGMONTH(in[0]); break;
        case DAY: out[0] = LNGDAY(in[0]); break;
        case TODATE:
            out[0] = LONGTODATE(in[0], &record);
            out[1] = record.YEAR;
            out[2] = record.MONTH;
            out[3] = record.DAY;
            out[4] = record.WEEKDAY;
            break;
        case MDYPARTS:
            out[0] = LNGMDYPARTS(in[0], &month, &day, &year);
            out[1] = month;
            out[2] = day;
            out[3] = year;
            break;
        case TOLONG:
            record.YEAR = (int16_t) in[0];
            record.MONTH = (int16_t) in[1];
            record.DAY = (int16_t) in[2];
            out[0] = DATETOLONG(&record);
            break;
        case SERIAL: out[0] = LNGDATESERIAL((int16_t) in[0], (int16_t) in[1], (int16_t) in[2]); break;
    }
}

/* Reads one row of count values: binary int32, or decimal text.  Returns
 * false at the end of the input (or on a malformed row, *bad set). */
static bool read_text_row(int32_t *row, int count, bool *bad) {
    for (int i = 0; i < count; ++i) {
        long long value;
        const int got = scanf("%lld", &value);
        if (got != 1) {
            *bad = got == 0 || i != 0;
            return false;
        }
        if (value < INT32_MIN || value > INT32_MAX) {
            *bad = true;
            return false;
        }
        row[i] = (int32_t) value;
    }
    return true;
}

int main(int argc, char **argv) {
    static int32_t in[ROWS_PER_READ * MOST_COLUMNS];
    static int32_t out[ROWS_PER_READ * MOST_COLUMNS];
    size_t which = 0;
    size_t rows;
    int16_t code = 0;
    const char *text = NULL;
    bool asText = false;
    int first = 1;
    if (argc == 2 && strcmp(argv[1], "--interval-names") == 0)
        return print_interval_names();
    if (argc == 2 && strcmp(argv[1], "--values") == 0)
        return print_values();
    if (argc > 1 && strcmp(argv[1], "--text") == 0) {
        asText = true;
        first = 2;
    }
    if (argc < first + 1)
        return usage();
    while (which < sizeof FUNCTIONS / sizeof FUNCTIONS[0] && strcmp(FUNCTIONS[which].name, argv[first]) != 0)
        ++which;
    if (which == sizeof FUNCTIONS / sizeof FUNCTIONS[0] || argc != first + 1 + FUNCTIONS[which].takesInterval)
        return usage();
    const size_t inputs = (size_t) FUNCTIONS[which].inputs;
    const size_t outputs = (size_t) FUNCTIONS[which].outputs;
    if (FUNCTIONS[which].takesInterval) {
        text = argv[first + 1];
        char *end = NULL;
        const long number = strtol(text, &end, 10);
        const bool isCode = end != text && *end == '\0';
        code = FUNCTIONS[which].function == DIFFANSWERS && !isCode ? code_of_string(text) : (int16_t) number;
    }
    if (asText) {
        bool bad = false;
        while (read_text_row(in, (int) inputs, &bad)) {
            answer(FUNCTIONS[which].function, code, text, in, out);
            for (size_t i = 0; i < outputs; ++i)
                printf(i + 1 < outputs ? "%ld " : "%ld\n", (long) out[i]);
        }
        if (bad) {
            fputs("mirval16_reference: a row is not decimal int32 values\n", stderr);
            return 1;
        }
        return ferror(stdout) ? 1 : 0;
    }
    while ((rows = fread(in, sizeof(int32_t) * inputs, ROWS_PER_READ, stdin)) > 0) {
        for (size_t row = 0; row < rows; ++row)
            answer(FUNCTIONS[which].function, code, text, in + row * inputs, out + row * outputs);
        if (fwrite(out, sizeof(int32_t) * outputs, rows, stdout) != rows)
            return 1;
    }
    return ferror(stdin) ? 1 : 0;
}
