/*
 * functions.c - the SQL functions (functions.h).
 *
 * Each reads its arguments (arguments.h), calls the export of the same
 * name, and gives the export's answer in the kind of its day argument:
 *   - serial in, integer out: exactly what the export answers, 0 included;
 *   - date in: a date result as text (date_text.h), and NULL wherever the
 *     export has no answer (its 0).
 * An interval text is read by the table of names every host shares
 * (interval_names.h) into the code that the code export takes: for the
 * library's strings the string export's own answers, and for the long
 * names ('month') the answers of their strings ('m').  A text or code
 * that names no interval is an error, never a 0 or a NULL.
 * A NULL argument gives NULL.  Nothing is allocated: a text result is
 * written into a buffer on the stack, which SQLite copies
 * (SQLITE_TRANSIENT; SQLITE_STATIC would let it keep a pointer into a
 * frame that is gone).
 */
#include "functions.h"

#include "date_text.h"
#include "diff_zero.h"
#include "mirval16.h"

SQLITE_EXTENSION_INIT3

/* A serial result in the kind of the day it was computed from: the serial
 * itself, or its date, NULL for 0 (no date). */
static void result_day(sqlite3_context *context, Kind kind, int32_t serial) {
    if (kind == KIND_SERIAL) {
        sqlite3_result_int(context, serial);
        return;
    }
    char text[DATE_TEXT_SIZE];
    const size_t length = date_text_write(serial, text); /* 0, 10 or 11 */
    if (length != 0) {
        sqlite3_result_text(context, text, (int)length, SQLITE_TRANSIENT);
    }
}

/* A part or count in which 0 is no answer: itself for a serial, NULL in
 * place of 0 for a date. */
static void result_part(sqlite3_context *context, Kind kind, int32_t part) {
    if (kind == KIND_SERIAL || part != 0) {
        sqlite3_result_int(context, part);
    }
}

/* LNGDATEDIFF2's count between two days of one kind: itself for serials;
 * between dates NULL where its 0 is no answer (diff_zero.h). */
static void result_difference(sqlite3_context *context, int16_t code, const Day *first,
                              const Day *second) {
    const int32_t difference = LNGDATEDIFF2(code, first->serial, second->serial);
    if (first->kind == KIND_SERIAL || difference != 0 ||
        diff_zero_is_count(code, first->serial, second->serial)) {
        sqlite3_result_int(context, difference);
    }
}

static void sql_lngdateadd(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    int32_t number;
    Day day;
    if (arguments_any_null(count, values) ||
        !arguments_interval(context, 1, values[0], INTERVAL_FOR_ADD, &code) ||
        !arguments_int32(context, 2, values[1], &number) ||
        !arguments_day(context, 3, values[2], &day)) {
        return;
    }
    result_day(context, day.kind, LNGDATEADD2(code, number, day.serial));
}

static void sql_lngdateadd2(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    int32_t number;
    Day day;
    if (arguments_any_null(count, values) || !arguments_interval_code(context, 1, values[0], &code) ||
        !arguments_int32(context, 2, values[1], &number) ||
        !arguments_day(context, 3, values[2], &day)) {
        return;
    }
    result_day(context, day.kind, LNGDATEADD2(code, number, day.serial));
}

static void sql_lngdatediff(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    Day first;
    Day second;
    if (arguments_any_null(count, values) ||
        !arguments_interval(context, 1, values[0], INTERVAL_FOR_DIFF, &code) ||
        !arguments_day_pair(context, 2, values + 1, &first, &second)) {
        return;
    }
    result_difference(context, code, &first, &second);
}

static void sql_lngdatediff2(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    Day first;
    Day second;
    if (arguments_any_null(count, values) || !arguments_interval_code(context, 1, values[0], &code) ||
        !arguments_day_pair(context, 2, values + 1, &first, &second)) {
        return;
    }
    result_difference(context, code, &first, &second);
}

static void sql_lngdatepart(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    Day day;
    if (arguments_any_null(count, values) ||
        !arguments_interval(context, 1, values[0], INTERVAL_FOR_PART, &code) ||
        !arguments_day(context, 2, values[1], &day)) {
        return;
    }
    result_part(context, day.kind, LNGDATEPART2(code, day.serial));
}

static void sql_lngdatepart2(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t code;
    Day day;
    if (arguments_any_null(count, values) || !arguments_interval_code(context, 1, values[0], &code) ||
        !arguments_day(context, 2, values[1], &day)) {
        return;
    }
    result_part(context, day.kind, LNGDATEPART2(code, day.serial));
}

static void sql_lngdateserial(sqlite3_context *context, int count, sqlite3_value **values) {
    int16_t year;
    int16_t month;
    int16_t day;
    if (arguments_any_null(count, values) || !arguments_int16(context, 1, values[0], &year) ||
        !arguments_int16(context, 2, values[1], &month) ||
        !arguments_int16(context, 3, values[2], &day)) {
        return;
    }
    sqlite3_result_int(context, LNGDATESERIAL(year, month, day));
}

static void sql_lngyear(sqlite3_context *context, int count, sqlite3_value **values) {
    Day day;
    if (arguments_any_null(count, values) || !arguments_day(context, 1, values[0], &day)) {
        return;
    }
    result_part(context, day.kind, LNGYEAR(day.serial));
}

static void sql_lngmonth(sqlite3_context *context, int count, sqlite3_value **values) {
    Day day;
    if (arguments_any_null(count, values) || !arguments_day(context, 1, values[0], &day)) {
        return;
    }
    result_part(context, day.kind, LNGMONTH(day.serial));
}

static void sql_lngday(sqlite3_context *context, int count, sqlite3_value **values) {
    Day day;
    if (arguments_any_null(count, values) || !arguments_day(context, 1, values[0], &day)) {
        return;
    }
    result_part(context, day.kind, LNGDAY(day.serial));
}

/* DATETOLONG(d): the export's answer, the serial of a date from
 * 1899-12-31 to 9999-12-31 (date_text.h reads those years through DATETOLONG
 * itself), and NULL for any other date, where the export answers 0: the
 * dates after 9999 do not convert back, in SQL as in C and in the
 * PostgreSQL extension. */
static void sql_datetolong(sqlite3_context *context, int count, sqlite3_value **values) {
    int32_t serial;
    if (arguments_any_null(count, values) || !arguments_date(context, 1, values[0], &serial)) {
        return;
    }
    if (serial >= MIRVAL16_FIRSTSERIAL && serial <= MIRVAL16_MAXSERIAL) {
        sqlite3_result_int(context, serial);
    }
}

/* LONGTODATE(s): the date of a serial, NULL where LONGTODATE rejects it. */
static void sql_longtodate(sqlite3_context *context, int count, sqlite3_value **values) {
    int32_t serial;
    if (arguments_any_null(count, values) || !arguments_serial(context, 1, values[0], &serial)) {
        return;
    }
    result_day(context, KIND_DATE, serial);
}

const Function FUNCTIONS[FUNCTIONS_COUNT] = {
    {{"LNGDATEADD", 3, {"interval", "number", "s"}}, sql_lngdateadd},
    {{"LNGDATEADD2", 3, {"code", "number", "s"}}, sql_lngdateadd2},
    {{"LNGDATEDIFF", 3, {"interval", "s1", "s2"}}, sql_lngdatediff},
    {{"LNGDATEDIFF2", 3, {"code", "s1", "s2"}}, sql_lngdatediff2},
    {{"LNGDATEPART", 2, {"interval", "s"}}, sql_lngdatepart},
    {{"LNGDATEPART2", 2, {"code", "s"}}, sql_lngdatepart2},
    {{"LNGDATESERIAL", 3, {"year", "month", "day"}}, sql_lngdateserial},
    {{"LNGYEAR", 1, {"s"}}, sql_lngyear},
    {{"LNGMONTH", 1, {"s"}}, sql_lngmonth},
    {{"LNGDAY", 1, {"s"}}, sql_lngday},
    {{"DATETOLONG", 1, {"d"}}, sql_datetolong},
    {{"LONGTODATE", 1, {"s"}}, sql_longtodate},
};
