/*
 * reference.c - the answers of the native library (libmirval16.so) for the
 * tests of the JavaScript host, which compare the module's answers with
 * them.
 *
 *     mirval16_js_reference FUNCTION [INTERVAL] < rows > answers
 *
 * FUNCTION is the name of an export; INTERVAL is the code (a decimal
 * number) of LNGDATEADD2, LNGDATEDIFF2 and LNGDATEPART2, or the string
 * handed to LNGDATEADD, LNGDATEDIFF and LNGDATEPART as it is.  Standard
 * input holds rows of the export's other arguments, each a little-endian
 * int32; standard output gets one row of int32 per input row:
 *
 *     LNGDATEADD*    number serial          -> serial
 *     LNGDATEDIFF*   serial1 serial2        -> count
 *     LNGDATEPART*, LNGYEAR, LNGMONTH, LNGDAY  serial -> answer
 *     LONGTODATE     serial                 -> flag year month day weekday
 *                    (of a record zeroed before each call)
 *     LNGMDYPARTS    serial                 -> flag month day year
 *     DATETOLONG, LNGDATESERIAL  year month day -> serial
 *                    (each an int16 value)
 *
 * The tests run on little-endian machines (x86-64, Arm): the rows are
 * read and written as the machine's int32.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mirval16.h"

#define ROWS_PER_READ 4096
#define MOST_COLUMNS 5

typedef enum Function {
    ADD2, ADD, DIFF2, DIFF, PART2, PART, YEAR, MONTH, DAY, TODATE, MDYPARTS, TOLONG, SERIAL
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
    {"LNGDATEPART2", PART2, 1, 1, 1}, {"LNGDATEPART", PART, 1, 1, 1},
    {"LNGYEAR", YEAR, 1, 1, 0},       {"LNGMONTH", MONTH, 1, 1, 0},
    {"LNGDAY", DAY, 1, 1, 0},         {"LONGTODATE", TODATE, 1, 5, 0},
    {"LNGMDYPARTS", MDYPARTS, 1, 4, 0}, {"DATETOLONG", TOLONG, 3, 1, 0},
    {"LNGDATESERIAL", SERIAL, 3, 1, 0},
};

static int usage(void) {
    fputs("usage: mirval16_js_reference FUNCTION [INTERVAL] < rows > answers\n", stderr);
    return 2;
}

static void answer(Function function, int16_t code, const char *text, const int32_t *in, int32_t *out) {
    DATEREC record = {0, 0, 0, 0};
    int16_t month = 0, day = 0, year = 0;
    switch (function) {
        case ADD2: out[0] = LNGDATEADD2(code, in[0], in[1]); break;
        case ADD: out[0] = LNGDATEADD(text, in[0], in[1]); break;
        case DIFF2: out[0] = LNGDATEDIFF2(code, in[0], in[1]); break;
        case DIFF: out[0] = LNGDATEDIFF(text, in[0], in[1]); break;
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

int main(int argc, char **argv) {
    static int32_t in[ROWS_PER_READ * MOST_COLUMNS];
    static int32_t out[ROWS_PER_READ * MOST_COLUMNS];
    size_t which = 0;
    size_t rows;
    int16_t code = 0;
    const char *text = NULL;
    if (argc < 2)
        return usage();
    while (which < sizeof FUNCTIONS / sizeof FUNCTIONS[0] && strcmp(FUNCTIONS[which].name, argv[1]) != 0)
        ++which;
    if (which == sizeof FUNCTIONS / sizeof FUNCTIONS[0] || argc != 2 + FUNCTIONS[which].takesInterval)
        return usage();
    if (FUNCTIONS[which].takesInterval) {
        text = argv[2];
        code = (int16_t) strtol(text, NULL, 10);
    }
    while ((rows = fread(in, sizeof(int32_t) * (size_t) FUNCTIONS[which].inputs, ROWS_PER_READ, stdin)) > 0) {
        for (size_t row = 0; row < rows; ++row)
            answer(FUNCTIONS[which].function, code, text, in + row * (size_t) FUNCTIONS[which].inputs,
                   out + row * (size_t) FUNCTIONS[which].outputs);
        if (fwrite(out, sizeof(int32_t) * (size_t) FUNCTIONS[which].outputs, rows, stdout) != rows)
            return 1;
    }
    return ferror(stdin) ? 1 : 0;
}
