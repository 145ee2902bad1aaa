/*
 * out_of_memory.c - the SQLite extension when SQLite runs out of memory.
 *
 * SQLite's allocator is replaced (sqlite3_config(SQLITE_CONFIG_MALLOC))
 * by one that passes every request on to SQLite's own, except the n-th
 * after it is armed, which fails.  Each statement of the table below is
 * run once with nothing failing, which gives its answer, and then again
 * with the first, the second, ... allocation of the run failing, until a
 * run no longer reaches the failing one.  Every run must end in the
 * statement's answer or in SQLITE_NOMEM: an out-of-memory condition is
 * never a NULL, another value, or an error that blames the arguments,
 * and never a crash or a bad access (the asan preset runs it too).
 * (SQLite marks the connection when an allocation fails, so a statement
 * whose function read a NULL text ends in SQLITE_NOMEM whatever the
 * function then answers: what this shows of the extension is that each of
 * its paths from a failed allocation returns without harm.)
 *
 * The statements run in a UTF-8 and in a UTF-16 database: in the latter
 * SQLite keeps the texts of a table as UTF-16 and makes their UTF-8 form,
 * which the extension reads, only when asked (sqlite3_value_bytes,
 * sqlite3_value_text), an allocation that may fail.
 *
 * The extension's sources are linked in and registered as an automatic
 * extension, as the fuzz target does.  Exit status 0 when every run keeps
 * the rule, 1 (with the runs that broke it) otherwise.
 */
#include <sqlite3.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>

int sqlite3_mirval_init(sqlite3 *db, char **errorMessage, const sqlite3_api_routines *api);

/* Statements whose arguments are texts (interval names, dates) or whose
 * results are (dates, messages): every place where the extension reads a
 * text, writes one, or builds a message. */
static const char *const STATEMENTS[] = {
    "SELECT LNGDATEADD('month', 1, '2000-01-31')",
    "SELECT LNGDATEADD('m', 1, 36556)",
    "SELECT LNGDATEADD2(3, 1, '2000-01-31')",
    "SELECT LNGDATEDIFF('d', '2000-01-01', '2000-03-01')",
    "SELECT LNGDATEDIFF2(4, 36526, '2000-03-01')",
    "SELECT LNGDATEPART('ww', '2000-12-31')",
    "SELECT LNGDATEPART2(2, '2000-12-31')",
    "SELECT LNGYEAR('2024-02-29'), LNGMONTH('2024-02-29'), LNGDAY('2024-02-29')",
    "SELECT DATETOLONG('2000-01-01'), LONGTODATE(36526)",
    "SELECT LNGDATESERIAL(2000, 2, 30)",
    "SELECT LNGDATEADD('fortnight', 1, 36526)",     /* a message that quotes the name */
    "SELECT LNGDATEADD('m', 1, '2001-02-29')",      /* a message that quotes the date */
    "SELECT LNGDATEDIFF('d', 36526, 'tomorrow')",   /* the second date's message */
    "SELECT LNGDATEPART('d', x'00')",               /* a blob where a date belongs */
    /* Texts read from a table: in the UTF-16 database their UTF-8 form is
     * made when the extension asks for it. */
    "SELECT LNGDATEADD(name, 1, day) FROM t",
    "SELECT LNGDATEDIFF(name, day, '2000-03-01'), LNGDATEPART(name, day) FROM t",
    "SELECT LNGDATEDIFF(name, day, bad) FROM t",
    "SELECT LNGDATEADD(bad, 1, day) FROM t",
    /* A text without its final NUL (substr's): its length is known at
     * once, the NUL that sqlite3_value_text adds takes an allocation. */
    "SELECT LNGDATEADD(substr('monthsx', 1, 6), 1, 36526)",
    "SELECT LNGDATEADD('m', 1, substr('2000-01-31x', 1, 10))",
};
#define STATEMENTS_COUNT (sizeof STATEMENTS / sizeof STATEMENTS[0])

/* The allocator: SQLite's own, with the n-th request after arming failed. */
static sqlite3_mem_methods own;
static long requests;   /* since armed */
static long failAt;     /* 0: nothing fails */
static bool failed;     /* the request failAt was reached */

static bool fails_now(void) {
    if (failAt == 0) {
        return false;
    }
    if (++requests == failAt) {
        failed = true;
        return true;
    }
    return false;
}

static void *failing_malloc(int size) { return fails_now() ? NULL : own.xMalloc(size); }
static void *failing_realloc(void *old, int size) { return fails_now() ? NULL : own.xRealloc(old, size); }

/* One run of a statement: its rows as text ("NULL" for NULL, columns
 * separated by '|'), or "error <code>: <message>". */
static void run(sqlite3 *db, const char *sql, char *outcome, size_t size, int *code) {
    sqlite3_stmt *statement = NULL;
    *code = sqlite3_prepare_v2(db, sql, -1, &statement, NULL);
    size_t used = 0;
    outcome[0] = '\0';
    if (*code == SQLITE_OK) {
        while ((*code = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char *text = sqlite3_column_text(statement, column);
                if (text == NULL && sqlite3_column_type(statement, column) != SQLITE_NULL) {
                    *code = SQLITE_NOMEM;  /* the column's text form could not be made */
                    break;
                }
                used += (size_t)snprintf(outcome + used, size - used, "%s%s", column ? "|" : "",
                                         text ? (const char *)text : "NULL");
                if (used >= size) {
                    used = size - 1;
                }
            }
            if (*code == SQLITE_NOMEM) {
                break;
            }
        }
        if (*code == SQLITE_DONE) {
            *code = SQLITE_OK;
        }
    }
    if (*code != SQLITE_OK) {
        snprintf(outcome, size, "error %d: %s", sqlite3_extended_errcode(db), sqlite3_errmsg(db));
        *code = sqlite3_errcode(db) == SQLITE_NOMEM ? SQLITE_NOMEM : *code;
    }
    sqlite3_finalize(statement);
}

int main(void) {
    int config = sqlite3_config(SQLITE_CONFIG_GETMALLOC, &own);
    sqlite3_mem_methods failing = own;
    failing.xMalloc = failing_malloc;
    failing.xRealloc = failing_realloc;
    if (config == SQLITE_OK) {
        config = sqlite3_config(SQLITE_CONFIG_MALLOC, &failing);
    }
    /* No lookaside buffers, from which SQLite would take small allocations
     * without asking the allocator. */
    if (config == SQLITE_OK) {
        config = sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    }
    if (config != SQLITE_OK || sqlite3_initialize() != SQLITE_OK ||
        sqlite3_auto_extension((void (*)(void))sqlite3_mirval_init) != SQLITE_OK) {
        fprintf(stderr, "cannot set up SQLite with a failing allocator\n");
        return 1;
    }

    static const char *const ENCODINGS[] = {"UTF-8", "UTF-16le"};
    static const char TABLE[] =
        "CREATE TABLE t(name TEXT, day TEXT, bad TEXT);"
        "INSERT INTO t VALUES ('month', '2000-01-31', 'tomorrow')";
    int faults = 0;
    long runs = 0;
    for (size_t e = 0; e < sizeof ENCODINGS / sizeof ENCODINGS[0]; ++e) {
        sqlite3 *db = NULL;
        char pragma[64];
        snprintf(pragma, sizeof pragma, "PRAGMA encoding = '%s'", ENCODINGS[e]);
        if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
            sqlite3_exec(db, pragma, NULL, NULL, NULL) != SQLITE_OK ||
            sqlite3_exec(db, TABLE, NULL, NULL, NULL) != SQLITE_OK) {
            fprintf(stderr, "cannot open a database in %s: %s\n", ENCODINGS[e], sqlite3_errmsg(db));
            return 1;
        }
        for (size_t s = 0; s < STATEMENTS_COUNT; ++s) {
            char answer[512];
            int answerCode;
            run(db, STATEMENTS[s], answer, sizeof answer, &answerCode);
            if (answerCode == SQLITE_NOMEM) {
                fprintf(stderr, "%s (%s): out of memory with nothing failing\n", STATEMENTS[s], ENCODINGS[e]);
                return 1;
            }
            for (long n = 1;; ++n) {
                char outcome[512];
                int code;
                requests = 0;
                failed = false;
                failAt = n;
                run(db, STATEMENTS[s], outcome, sizeof outcome, &code);
                failAt = 0;
                ++runs;
                if (code != SQLITE_NOMEM && strcmp(outcome, answer) != 0) {
                    fprintf(stderr, "%s (%s), allocation %ld failing: '%s', not '%s' or out of memory\n",
                            STATEMENTS[s], ENCODINGS[e], n, outcome, answer);
                    ++faults;
                }
                if (!failed) {
                    break;  /* the run needs fewer than n allocations: all are tried */
                }
            }
        }
        sqlite3_close(db);
    }
    printf("%ld runs with one allocation failing, %d broke the rule\n", runs, faults);
    return faults == 0 ? 0 : 1;
}
