/* The cases that every loader host runs through the exports it resolved.
 * One table for all 14 exports; the rows of an export that MIRVAL16.def
 * does not list are left out, so the table runs whole once it lists all. */
#include "export_cases.h"

#include <stdio.h>
#include <string.h>

#include "mirval16_exports.h"

/* The type of each export, as the exported interface gives it: parameters,
 * results and calling convention (__stdcall in 32-bit Windows). */
typedef int16_t(MIRVAL16_CALL *libmain_fn)(uint16_t, uint16_t, uint16_t, const char *);
/* The parameter is a pointer to const, so the record counts as input only; call() compares its
   fields after the call to see that this held. */
typedef int32_t(MIRVAL16_CALL *datetolong_fn)(const DATEREC *);
typedef int16_t(MIRVAL16_CALL *longtodate_fn)(int32_t, DATEREC *);
/* Shared by LNGDATEADD and LNGDATEDIFF, which differ only in what the two numbers mean, so call()
   serves both with one branch. The same holds for code_serials_fn and their numbered twins. */
typedef int32_t(MIRVAL16_CALL *string_serials_fn)(const char *, int32_t, int32_t);
typedef int32_t(MIRVAL16_CALL *code_serials_fn)(int16_t, int32_t, int32_t);
typedef int32_t(MIRVAL16_CALL *string_serial_fn)(const char *, int32_t);
typedef int32_t(MIRVAL16_CALL *code_serial_fn)(int16_t, int32_t);
typedef int32_t(MIRVAL16_CALL *dateserial_fn)(int16_t, int16_t, int16_t);
typedef int16_t(MIRVAL16_CALL *mdyparts_fn)(int32_t, int16_t *, int16_t *, int16_t *);
typedef int16_t(MIRVAL16_CALL *serialpart_fn)(int32_t);

/* The header declares exactly these types; a different parameter, result
 * or calling convention stops the build here. */
#define MIRVAL16_SAME_TYPE(function, type)                                  \
    _Static_assert(_Generic(&function, type: 1, default: 0),                \
                   #function " is declared with the type " #type)
/* call() casts a generic pointer to one of these types, and a cast compiles whatever the real
   signature is. These checks are what ties each cast to the header; an export added to the table
   needs its line here too. */
MIRVAL16_SAME_TYPE(LIBMAIN, libmain_fn);
MIRVAL16_SAME_TYPE(DATETOLONG, datetolong_fn);
MIRVAL16_SAME_TYPE(LONGTODATE, longtodate_fn);
MIRVAL16_SAME_TYPE(LNGDATEADD, string_serials_fn);
MIRVAL16_SAME_TYPE(LNGDATEADD2, code_serials_fn);
MIRVAL16_SAME_TYPE(LNGDATEDIFF, string_serials_fn);
MIRVAL16_SAME_TYPE(LNGDATEDIFF2, code_serials_fn);
MIRVAL16_SAME_TYPE(LNGDATEPART, string_serial_fn);
MIRVAL16_SAME_TYPE(LNGDATEPART2, code_serial_fn);
MIRVAL16_SAME_TYPE(LNGDATESERIAL, dateserial_fn);
MIRVAL16_SAME_TYPE(LNGMDYPARTS, mdyparts_fn);
MIRVAL16_SAME_TYPE(LNGYEAR, serialpart_fn);
MIRVAL16_SAME_TYPE(LNGMONTH, serialpart_fn);
MIRVAL16_SAME_TYPE(LNGDAY, serialpart_fn);

/* What an output field holds before the call, to show what the call wrote. */
#define UNTOUCHED ((int16_t)-7)

/* One call and its expected outcome.  The arguments after the interval
 * string are a, b, c in declared order:
 *   LIBMAIN          instance, dataSegment, heapSize; commandLine = text
 *   DATETOLONG       YEAR, MONTH, DAY of the record (WEEKDAY = UNTOUCHED)
 *   LONGTODATE       serial; out = the record afterwards (it starts UNTOUCHED)
 *   LNGDATEADD(2)    [code,] number, serial
 *   LNGDATEDIFF(2)   [code,] serial1, serial2
 *   LNGDATEPART(2)   [code,] serial
 *   LNGDATESERIAL    year, month, day
 *   LNGMDYPARTS      serial; out = month, day, year afterwards
 *   LNGYEAR, LNGMONTH, LNGDAY   serial */
struct ExportCase {
    /* Compared whole with the export names and with the names in call(). A name that is not in
       EXPORTS makes the row count as left out instead of failing, so it has to be spelt exactly as
       exported. */
    const char *function;
    /* NULL in the rows of functions that take no string; printCall then leaves the string out.
       LIBMAIN takes it as the command line, where NULL is a case of its own. */
    const char *text;
    /* Held in 32 bits so that serials fit; call() narrows the ones that are declared with 16 bits.
       Arguments a function does not take are 0 in the table. */
    int32_t a, b, c;
    /* Compared in 32 bits. A 16-bit result is widened with its sign before the comparison. */
    int32_t result;
    /* All four are compared for every function, so the places a function does not fill must be 0
       here, as call() leaves them. */
    int16_t out[4];
    const char *why;
};

/* For DATETOLONG this is also a check: out[0] becomes 1 when the call changed the record, so the
   expected 0 demands an unchanged one. */
#define NOOUT {0, 0, 0, 0}
/* Cast to the type of the result field, so that a flag returned as int16_t and widened by call()
   compares equal. */
#define T ((int32_t)MIRVAL16_TRUE)
#define F ((int32_t)MIRVAL16_FALSE)
#define U UNTOUCHED

/* The rows run from top to bottom in one process, so the LIBMAIN rows come before all others. The
   argument columns shift between twins: LNGDATEADD "m" has number 1 in a and serial 36556 in b,
   while LNGDATEADD2 has IV_MONTH in a, the number in b and the serial in c. The month rows show
   why one move is not two: 36556 (2000-01-31) plus 2 months is 36616 (March 31), but 36585
   (February 29) plus 1 month is 36614 (March 29). */
static const struct ExportCase CASES[] = {
    {"LIBMAIN", NULL, 0x1234, 0, 0, 1, NOOUT, "start-up answers 1, a null command line too"},
    {"LIBMAIN", "any command line", 0xFFFF, 0xFFFF, 0xFFFF, 1, NOOUT,
     "called again, it changes no later row"},

    {"DATETOLONG", NULL, 1899, 12, 31, 1, NOOUT, "the first serial"},
    {"DATETOLONG", NULL, 1899, 12, 30, 0, NOOUT, "serial 0 is no date"},
    {"DATETOLONG", NULL, 1900, 2, 29, 0, NOOUT, "1900 is not a leap year"},
    {"DATETOLONG", NULL, 2000, 2, 29, 36585, NOOUT, "2000 is one"},
    {"DATETOLONG", NULL, 2079, 6, 6, 65537, NOOUT, "a result above 16 bits arrives whole"},
    {"DATETOLONG", NULL, 9999, 12, 31, 2958465, NOOUT, "the last serial"},
    {"DATETOLONG", NULL, 10000, 1, 1, 0, NOOUT, "no year after 9999"},

    {"LONGTODATE", NULL, 1, 0, 0, T, {1899, 12, 31, 1}, "the first serial, a Sunday"},
    {"LONGTODATE", NULL, 36526, 0, 0, T, {2000, 1, 1, 7}, "2000 begins on a Saturday"},
    {"LONGTODATE", NULL, 2958465, 0, 0, T, {9999, 12, 31, 6}, "the last serial, a Friday"},
    {"LONGTODATE", NULL, 9999999, 0, 0, T, {29279, 1, 23, 2}, "the last serial it converts"},
    {"LONGTODATE", NULL, 10000000, 0, 0, F, {U, U, U, 3}, "rejected: only WEEKDAY written"},

    {"LNGDATEADD", "m", 1, 36556, 0, 36585, NOOUT, "2000-01-31 + 1 month is cut to Feb 29"},
    {"LNGDATEADD", "  d  ", 1, 36526, 0, 36527, NOOUT, "spaces trimmed at both ends"},
    {"LNGDATEADD", "yyyy", 1, 36585, 0, 36950, NOOUT, "2000-02-29 + 1 year is 2001-02-28"},
    {"LNGDATEADD", "Q", 1, 36494, 0, 36585, NOOUT, "1999-11-30 + 1 quarter is 2000-02-29"},
    {"LNGDATEADD", "ww", -1, 36526, 0, 36519, NOOUT, "a week back"},
    {"LNGDATEADD", "x", 1, 36526, 0, 0, NOOUT, "no such interval"},
    {"LNGDATEADD", "", 5, 36526, 0, 0, NOOUT, "the empty string names no interval"},

    {"LNGDATEADD2", NULL, IV_MONTH, 2, 36556, 36616, NOOUT, "two months in one call keep the 31st"},
    {"LNGDATEADD2", NULL, IV_MONTH, 1, 36585, 36614, NOOUT, "the clamp never moves a day forward"},
    {"LNGDATEADD2", NULL, IV_YEAR, 4, 71649, 73109, NOOUT, "2096-02-29 + 4 years: 2100 has none"},
    {"LNGDATEADD2", NULL, IV_MONTH, -1, 32, 1, NOOUT, "back to 1899-12-31"},
    {"LNGDATEADD2", NULL, IV_MONTH, -1, 16, 0, NOOUT, "1899-12-15 has no serial"},
    {"LNGDATEADD2", NULL, IV_DAY, 1, 2958465, 0, NOOUT, "past 9999-12-31"},
    {"LNGDATEADD2", NULL, IV_MONTH, 32755, 2, 996961, NOOUT, "the longest move in months"},
    {"LNGDATEADD2", NULL, IV_YEAR, 8100, 1, 2958465, NOOUT, "first to last year"},
    {"LNGDATEADD2", NULL, 8, 1, 36526, 0, NOOUT, "code above 7"},
    {"LNGDATEADD2", NULL, -1, 1, 36526, 0, NOOUT, "negative code"},

    {"LNGDATEDIFF", "ww", 44926, 44927, 0, 1, NOOUT, "Saturday to Sunday crosses a week"},
    {"LNGDATEDIFF", "d   ", 36584, 36586, 0, 2, NOOUT, "trailing spaces trimmed"},
    {"LNGDATEDIFF", " d", 36584, 36586, 0, 0, NOOUT, "a leading space is kept: no interval"},
    {"LNGDATEDIFF", "yyyy", 1, 2958465, 0, 8100, NOOUT, "years across the whole range"},

    {"LNGDATEDIFF2", NULL, IV_DAY, 1, 2958465, 2958464, NOOUT, "the largest count, 32 bits"},
    {"LNGDATEDIFF2", NULL, IV_WEEKDAY, 44940, 44927, -1, NOOUT, "-13 days is -1 whole week"},
    {"LNGDATEDIFF2", NULL, IV_WEEK, 44933, 44948, 3, NOOUT, "three Sundays crossed"},
    {"LNGDATEDIFF2", NULL, IV_MONTH, 36932, 36479, -15, NOOUT, "backwards is negative"},
    {"LNGDATEDIFF2", NULL, IV_QUARTER, 36479, 36932, 5, NOOUT, "quarter boundaries crossed"},
    {"LNGDATEDIFF2", NULL, IV_YEAR, 36891, 36892, 1, NOOUT, "one day can cross a year"},
    {"LNGDATEDIFF2", NULL, IV_MONTH, 1, 2958465, 97200, NOOUT, "months across the whole range"},
    {"LNGDATEDIFF2", NULL, IV_NONE, 1, 2958465, 0, NOOUT, "no interval"},

    {"LNGDATEPART", "ww", 36891, 0, 0, 54, NOOUT, "2000-12-31 is in week 54"},
    {"LNGDATEPART", "WW  ", 36891, 0, 0, 54, NOOUT, "trailing spaces trimmed"},
    {"LNGDATEPART", " WW", 36891, 0, 0, 0, NOOUT, "a leading space is kept: no interval"},
    {"LNGDATEPART", "q", 36891, 0, 0, 4, NOOUT, "the fourth quarter"},
    {"LNGDATEPART", "Y", 61, 0, 0, 60, NOOUT, "1900-03-01 is day 60"},

    {"LNGDATEPART2", NULL, IV_YEAR, 1, 0, 1899, NOOUT, "serial 1 is in 1899"},
    {"LNGDATEPART2", NULL, IV_DAYOFYEAR, 1, 0, 365, NOOUT, "its last day"},
    {"LNGDATEPART2", NULL, IV_WEEK, 1, 0, 53, NOOUT, "in week 53"},
    {"LNGDATEPART2", NULL, IV_WEEKDAY, 2958465, 0, 6, NOOUT, "9999-12-31 is a Friday"},
    {"LNGDATEPART2", NULL, IV_WEEK, 36897, 0, 1, NOOUT, "Saturday 2001-01-06 ends week 1"},
    {"LNGDATEPART2", NULL, IV_WEEK, 36898, 0, 2, NOOUT, "the Sunday after begins week 2"},
    {"LNGDATEPART2", NULL, IV_YEAR, 2958466, 0, 0, NOOUT, "no part beyond 9999-12-31"},
    {"LNGDATEPART2", NULL, IV_DAY, 0, 0, 0, NOOUT, "nor of serial 0"},
    {"LNGDATEPART2", NULL, 8, 36526, 0, 0, NOOUT, "code above 7"},

    {"LNGDATESERIAL", NULL, 1899, 12, 31, 1, NOOUT, "the one day of 1899"},
    {"LNGDATESERIAL", NULL, 1899, 12, 30, 0, NOOUT, "no other day of 1899"},
    {"LNGDATESERIAL", NULL, 2000, 2, 29, 36585, NOOUT, "a leap day"},
    {"LNGDATESERIAL", NULL, 2400, 2, 29, 182682, NOOUT, "2400 is a leap year"},
    {"LNGDATESERIAL", NULL, 2000, 13, 1, 0, NOOUT, "month 13 is not carried over"},
    {"LNGDATESERIAL", NULL, 9999, 12, 31, 2958465, NOOUT, "the last serial"},
    {"LNGDATESERIAL", NULL, 10000, 1, 1, 0, NOOUT, "no year after 9999"},

    {"LNGMDYPARTS", NULL, 36526, 0, 0, F, {1, 1, 2000, 0}, "split: the flag is FALSE"},
    {"LNGMDYPARTS", NULL, 2958466, 0, 0, F, {1, 1, 10000, 0}, "beyond 9999-12-31 still splits"},
    {"LNGMDYPARTS", NULL, 9999999, 0, 0, F, {1, 23, 29279, 0}, "the last serial it splits"},
    {"LNGMDYPARTS", NULL, 10000000, 0, 0, T, {0, 0, 0, 0}, "not split: zeros and TRUE"},
    {"LNGMDYPARTS", NULL, 2147483647, 0, 0, T, {0, 0, 0, 0}, "the largest serial"},

    {"LNGYEAR", NULL, 36526, 0, 0, 2000, NOOUT, "2000-01-01"},
    {"LNGYEAR", NULL, 2958466, 0, 0, 10000, NOOUT, "beyond 9999-12-31"},
    {"LNGYEAR", NULL, 10000000, 0, 0, 0, NOOUT, "not split"},
    {"LNGMONTH", NULL, 36891, 0, 0, 12, NOOUT, "2000-12-31"},
    {"LNGMONTH", NULL, 10000000, 0, 0, 0, NOOUT, "not split"},
    {"LNGDAY", NULL, 36891, 0, 0, 31, NOOUT, "2000-12-31"},
    {"LNGDAY", NULL, 9999999, 0, 0, 23, NOOUT, "29279-01-23"},
    {"LNGDAY", NULL, 10000000, 0, 0, 0, NOOUT, "not split"},
};

/* Has the type size_t, hence the size_t index in the loops over CASES. */
#define CASECOUNT (sizeof CASES / sizeof CASES[0])

struct Export {
    const char *name;
    unsigned ordinal;
};

/* The position in this array is also the index into procs in mirval16_run_export_cases.
   MIRVAL16_EXPORT_COUNT must equal the number of entries in the table: with fewer entries the rest
   would have null names, which strcmp must not be given. */
static const struct Export EXPORTS[MIRVAL16_EXPORT_COUNT] = MIRVAL16_EXPORT_TABLE;

/* The index of name in the def file's list, or -1. */
static int exportIndex(const char *name) {
    int i;
    for (i = 0; i < MIRVAL16_EXPORT_COUNT; ++i) {
        if (strcmp(EXPORTS[i].name, name) == 0) {
            return i;
        }
    }
    /* A negative value can never be an index, so the caller has to test for it before it looks
       into procs. */
    return -1;
}

/* Table values passed through here must lie in -32768 to 32767, or the export would receive
   another number than the row shows. */
static int16_t narrow16(int32_t value) { return (int16_t)value; }

/* Calls the export of one case through p; stores its result and outputs. */
static int32_t call(const struct ExportCase *c, mirval16_proc p, int16_t out[4]) {
    /* The name selects the type through which p is called. Names that match no test below reach
       the last return and are called with one serial, so an export with any other signature needs
       a branch of its own before it. */
    const char *f = c->function;
    /* The caller compares all four places after every call, including those of functions without
       outputs. */
    out[0] = out[1] = out[2] = out[3] = 0;
    if (strcmp(f, "LIBMAIN") == 0) {
        /* Converted to unsigned, not through narrow16, since the parameters are uint16_t: 0xFFFF
           arrives as 65535. The pointer must have its true type again here, because calling
           through a different one is undefined. */
        return ((libmain_fn)p)((uint16_t)c->a, (uint16_t)c->b, (uint16_t)c->c, c->text);
    }
    if (strcmp(f, "DATETOLONG") == 0) {
        DATEREC date;
        int32_t result;
        date.YEAR = narrow16(c->a);
        date.MONTH = narrow16(c->b);
        date.DAY = narrow16(c->c);
        /* The weekday is no input of the case. A value that is no weekday shows that the serial
           comes from year, month and day alone, and that the field is not filled in. */
        date.WEEKDAY = UNTOUCHED;
        /* The result is kept until the record has been compared, which can only be done after the
           call. */
        result = ((datetolong_fn)p)(&date);
        /* The record is read only: report any change through out. */
        out[0] = (int16_t)(date.YEAR != c->a || date.MONTH != c->b || date.DAY != c->c ||
                           date.WEEKDAY != UNTOUCHED);
        return result;
    }
    if (strcmp(f, "LONGTODATE") == 0) {
        /* Fields the export leaves alone keep -7. For serial 10000000 the expected record is
           therefore {-7, -7, -7, 3}: only WEEKDAY was written. */
        DATEREC date = {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED};
        int16_t result = ((longtodate_fn)p)(c->a, &date);
        out[0] = date.YEAR;
        out[1] = date.MONTH;
        out[2] = date.DAY;
        out[3] = date.WEEKDAY;
        return result;
    }
    /* strcmp compares whole names, so LNGDATEADD2 does not match here although it begins with
       LNGDATEADD. */
    if (strcmp(f, "LNGDATEADD") == 0 || strcmp(f, "LNGDATEDIFF") == 0) {
        return ((string_serials_fn)p)(c->text, c->a, c->b);
    }
    if (strcmp(f, "LNGDATEADD2") == 0 || strcmp(f, "LNGDATEDIFF2") == 0) {
        /* Only the code is narrowed. The number and the serials keep 32 bits, as in the row that
           counts 2958464 days from serial 1 to 2958465. */
        return ((code_serials_fn)p)(narrow16(c->a), c->b, c->c);
    }
    if (strcmp(f, "LNGDATEPART") == 0) {
        return ((string_serial_fn)p)(c->text, c->a);
    }
    if (strcmp(f, "LNGDATEPART2") == 0) {
        return ((code_serial_fn)p)(narrow16(c->a), c->b);
    }
    if (strcmp(f, "LNGDATESERIAL") == 0) {
        return ((dateserial_fn)p)(narrow16(c->a), narrow16(c->b), narrow16(c->c));
    }
    if (strcmp(f, "LNGMDYPARTS") == 0) {
        /* Starting from a value other than 0 gives the rejected rows their meaning: for 10000000
           the expected zeros can only be there if the export wrote them. */
        int16_t month = UNTOUCHED, day = UNTOUCHED, year = UNTOUCHED;
        int16_t result = ((mdyparts_fn)p)(c->a, &month, &day, &year);
        /* The order of the outputs is month, day, year, not that of DATEREC: serial 36526 gives
           {1, 1, 2000, 0}. The fourth place keeps its 0. */
        out[0] = month;
        out[1] = day;
        out[2] = year;
        return result;
    }
    /* LNGYEAR, LNGMONTH, LNGDAY */
    return ((serialpart_fn)p)(c->a);
}

/* Prints a, b and c even when the function takes fewer, and no newline, since the caller continues
   the line with the result. The casts to long match %ld, as int32_t need not be long. */
static void printCall(const struct ExportCase *c) {
    if (c->text != NULL) {
        printf("%s(\"%s\", %ld, %ld, %ld)", c->function, c->text, (long)c->a, (long)c->b,
               (long)c->c);
    } else {
        printf("%s(%ld, %ld, %ld)", c->function, (long)c->a, (long)c->b, (long)c->c);
    }
}

/* Works in two passes: the first resolves every export and checks that it has cases, the second
   calls the cases through the pointers found. The library must stay loaded until this returns.
   context is only handed on to resolve. */
int mirval16_run_export_cases(mirval16_resolver resolve, void *context, const char *how) {
    mirval16_proc procs[MIRVAL16_EXPORT_COUNT];
    int failures = 0, run = 0, leftOut = 0;
    size_t i;
    int e;

    for (e = 0; e < MIRVAL16_EXPORT_COUNT; ++e) {
        int hasCases = 0;
        procs[e] = resolve(EXPORTS[e].name, context);
        /* A missing export is counted once here and does not end the run; its cases are passed
           over below, and those of the other exports still run. */
        if (procs[e] == NULL) {
            printf("FAIL %s: %s does not resolve\n", how, EXPORTS[e].name);
            ++failures;
        }
        for (i = 0; i < CASECOUNT; ++i) {
            hasCases |= strcmp(CASES[i].function, EXPORTS[e].name) == 0;
        }
        /* Tested whether or not the name resolved, so that an export added to the def file cannot
           go unnoticed without cases. */
        if (!hasCases) {
            printf("FAIL %s: MIRVAL16.def exports %s, which has no cases here\n", how,
                   EXPORTS[e].name);
            ++failures;
        }
    }

    for (i = 0; i < CASECOUNT; ++i) {
        const struct ExportCase *c = &CASES[i];
        int16_t out[4];
        int32_t result;
        int k, wrong;
        e = exportIndex(c->function);
        /* Has to come before procs[e] is read, since e is -1 here. */
        if (e < 0) {
            ++leftOut; /* not exported (yet) */
            continue;
        }
        if (procs[e] == NULL) {
            continue;
        }
        /* Counts only the cases that are really called, after both reasons to pass over a row. */
        ++run;
        result = call(c, procs[e], out);
        wrong = result != c->result;
        /* Differences are gathered in one flag, so a case adds at most one failure however many of
           its values differ, and its message shows them all. */
        for (k = 0; k < 4; ++k) {
            wrong |= out[k] != c->out[k];
        }
        if (wrong) {
            ++failures;
            printf("FAIL %s: ", how);
            printCall(c);
            printf(" = %ld, out {%d, %d, %d, %d}; expected %ld, out {%d, %d, %d, %d}: %s\n",
                   (long)result, out[0], out[1], out[2], out[3], (long)c->result, c->out[0],
                   c->out[1], c->out[2], c->out[3], c->why);
        }
    }
    printf("%s: %d cases run, %d wrong; %d cases of functions that MIRVAL16.def does not "
           "list were left out\n",
           how, run, failures, leftOut);
    /* Zero only if every export resolved and has cases and every case that ran gave the expected
       values; rows left out do not count against it. */
    return failures;
}
