/*
 * arguments.h - reading the arguments of the SQL functions into the
 * parameter types of the exports, and the errors for those that do not go.
 *
 * Each reader either stores the value and returns true, or sets an error
 * on the context that names the function, the argument's position and its
 * name (from the function's Signature, its user data) and returns false.
 * NULL is no concern of theirs: a function answers NULL for a NULL
 * argument before it reads any (arguments_any_null).
 */
#ifndef MIRVAL16_SQLITE_ARGUMENTS_H
#define MIRVAL16_SQLITE_ARGUMENTS_H

#include <stdbool.h>
#include <stdint.h>

#include <sqlite3ext.h>

#include "interval_names.h"

/* The name of an SQL function and of its arguments, for the messages; the
 * user data of every function. */
#define ARGUMENTS_MOST 3
typedef struct Signature {
    const char *name;
    int count;
    const char *parameters[ARGUMENTS_MOST];
} Signature;

/* The two kinds of day an SQL function takes: an INTEGER is a serial, a
 * TEXT 'YYYY-MM-DD' a date.  SQLite keeps dates as text in the ISO form
 * that its own date() writes; the functions read and write the same form,
 * with a five-digit year for the dates after 9999-12-31, by the rules that
 * every host shares (date_text.h): a date reads as the day count from
 * 1899-12-30, whatever its year, so '1899-12-30' is 0 and '30000-01-01'
 * beyond every serial that LONGTODATE converts. */
typedef enum Kind { KIND_SERIAL, KIND_DATE } Kind;

typedef struct Day {
    Kind kind;
    int32_t serial; /* the serial itself, or the date's (date_text.h) */
} Day;

bool arguments_any_null(int count, sqlite3_value **values);

/* An interval text: a TEXT that names an interval as function reads it,
 * by the table of names every host shares (interval_names.h: the long
 * names and the library's strings, in either case).  Stores its code,
 * IV_YEAR .. IV_QUARTER.  Any other text is an error that quotes it and
 * lists the names: one that names none ('months2', 'm' || char(0)), and
 * one longer than INTERVAL_TEXT_LIMIT bytes, refused by its length before
 * any of it is read. */
bool arguments_interval(sqlite3_context *context, int position, sqlite3_value *value,
                        IntervalFunction function, int16_t *code);

/* An interval code: an INTEGER from IV_YEAR (1) to IV_QUARTER (7).  Any
 * other integer, IV_NONE (0) included, is an error that lists the codes. */
bool arguments_interval_code(sqlite3_context *context, int position, sqlite3_value *value,
                             int16_t *code);

/* An INTEGER that fits int16_t or int32_t. */
bool arguments_int16(sqlite3_context *context, int position, sqlite3_value *value, int16_t *number);
bool arguments_int32(sqlite3_context *context, int position, sqlite3_value *value, int32_t *number);

/* A serial (an INTEGER that fits int32_t) or a date (a TEXT date). */
bool arguments_day(sqlite3_context *context, int position, sqlite3_value *value, Day *day);

/* A date only: a TEXT date. */
bool arguments_date(sqlite3_context *context, int position, sqlite3_value *value, int32_t *serial);

/* A serial only: an INTEGER that fits int32_t. */
bool arguments_serial(sqlite3_context *context, int position, sqlite3_value *value, int32_t *serial);

/* Two days of one kind, as LNGDATEDIFF takes them. */
bool arguments_day_pair(sqlite3_context *context, int position, sqlite3_value **values, Day *first,
                        Day *second);

#endif
