/* arguments.c - the SQL arguments as the exports take them (arguments.h). */
#include "arguments.h"

#include "date_text.h"
#include "quote.h"
#include "time_values.h"

SQLITE_EXTENSION_INIT3

/* Room for the longest message: the function's and argument's names and
 * the texts below with the list of interval names (under 400 bytes), and
 * the quote of a text argument (quote.h: printable ASCII only, at most
 * QUOTE_SIZE bytes with its NUL), so that no message carries a byte that
 * is not valid UTF-8. */
#define LONGEST_TEXTS 400
#define MESSAGE_SIZE 1024
_Static_assert(MESSAGE_SIZE >= LONGEST_TEXTS + QUOTE_SIZE, "the longest message fits");
_Static_assert(sizeof INTERVAL_NAMES_ACCEPTED + 100 < LONGEST_TEXTS,
               "the list of names fits the texts' room");

/* The name of a value's type: never NULL's, since every function answers
 * NULL for a NULL argument before it reads any (arguments_any_null). */
static const char *type_name(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return "an integer";
    case SQLITE_FLOAT:
        return "a real number";
    case SQLITE_TEXT:
        return "text";
    default:
        return "a blob";
    }
}

/* Sets "NAME: argument N (PARAMETER) " followed by detail as the error. */
static bool fail(sqlite3_context *context, int position, const char *detail) {
    const Signature *signature = sqlite3_user_data(context);
    char message[MESSAGE_SIZE];
    sqlite3_snprintf(MESSAGE_SIZE, message, "%s: argument %d (%s) %s", signature->name, position,
                     signature->parameters[position - 1], detail);
    sqlite3_result_error(context, message, -1);
    return false;
}

static bool fail_type(sqlite3_context *context, int position, const char *expected, int type) {
    char detail[MESSAGE_SIZE];
    sqlite3_snprintf(MESSAGE_SIZE, detail, "must be %s, not %s", expected, type_name(type));
    return fail(context, position, detail);
}

bool arguments_any_null(int count, sqlite3_value **values) {
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            return true;
        }
    }
    return false;
}

bool arguments_interval(sqlite3_context *context, int position, sqlite3_value *value,
                        IntervalFunction function, int16_t *code) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT) {
        return fail_type(context, position, "an interval text such as 'month'", type);
    }
    /* The length first: of a UTF-8 text SQLite knows it without a copy
     * (the functions are registered for SQLITE_UTF8), and a text longer
     * than any interval is refused by it, its bytes never read (nor made
     * NUL-terminated, which may copy them). */
    const int length = sqlite3_value_bytes(value); /* [0, SQLITE_MAX_LENGTH] */
    char detail[MESSAGE_SIZE];
    if (length > INTERVAL_TEXT_LIMIT) {
        sqlite3_snprintf(MESSAGE_SIZE, detail,
                         "is a text of %d bytes, longer than any interval (%d at most): use %s",
                         length, INTERVAL_TEXT_LIMIT, INTERVAL_NAMES_ACCEPTED);
        return fail(context, position, detail);
    }
    const unsigned char *text = sqlite3_value_text(value);
    if (text == NULL && length > 0) {
        sqlite3_result_error_nomem(context);
        return false;
    }
    *code = interval_code_of_name((const char *)text, (size_t)length, function);
    if (!interval_code_is_known(*code)) {
        char quote[QUOTE_SIZE];
        quote_text((const char *)text, (size_t)length, quote);
        sqlite3_snprintf(MESSAGE_SIZE, detail, "'%s' names no interval: use %s", quote,
                         INTERVAL_NAMES_ACCEPTED);
        return fail(context, position, detail);
    }
    return true;
}

bool arguments_interval_code(sqlite3_context *context, int position, sqlite3_value *value,
                             int16_t *code) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_INTEGER) {
        return fail_type(context, position, "an integer interval code", type);
    }
    const sqlite3_int64 given = sqlite3_value_int64(value);
    /* The codes are those of the table every host shares; a value beyond
     * 32 bits names none, and is not narrowed to ask. */
    if (given < INT32_MIN || given > INT32_MAX || !interval_code_is_known((int32_t)given)) {
        char detail[MESSAGE_SIZE];
        sqlite3_snprintf(MESSAGE_SIZE, detail, "%lld is no interval code: use %s", given,
                         INTERVAL_CODES_ACCEPTED);
        return fail(context, position, detail);
    }
    *code = (int16_t)given; /* [1, 7] */
    return true;
}

/* An INTEGER in [least, most]; bits names the width for the message. */
static bool integer_in(sqlite3_context *context, int position, sqlite3_value *value,
                       const char *expected, sqlite3_int64 least, sqlite3_int64 most, int bits,
                       sqlite3_int64 *number) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_INTEGER) {
        return fail_type(context, position, expected, type);
    }
    const sqlite3_int64 given = sqlite3_value_int64(value);
    if (given < least || given > most) {
        char detail[MESSAGE_SIZE];
        sqlite3_snprintf(MESSAGE_SIZE, detail, "%lld does not fit %d bits (%lld .. %lld)", given,
                         bits, least, most);
        return fail(context, position, detail);
    }
    *number = given;
    return true;
}

bool arguments_int16(sqlite3_context *context, int position, sqlite3_value *value, int16_t *number) {
    sqlite3_int64 given;
    if (!integer_in(context, position, value, "an integer", INT16_MIN, INT16_MAX, 16, &given)) {
        return false;
    }
    *number = (int16_t)given;
    return true;
}

/* An INTEGER that fits int32_t; expected says what it is for the message. */
static bool int32_in(sqlite3_context *context, int position, sqlite3_value *value,
                     const char *expected, int32_t *number) {
    sqlite3_int64 given;
    if (!integer_in(context, position, value, expected, INT32_MIN, INT32_MAX, 32, &given)) {
        return false;
    }
    *number = (int32_t)given;
    return true;
}

bool arguments_int32(sqlite3_context *context, int position, sqlite3_value *value, int32_t *number) {
    return int32_in(context, position, value, "an integer", number);
}

bool arguments_serial(sqlite3_context *context, int position, sqlite3_value *value, int32_t *serial) {
    return int32_in(context, position, value, "an integer serial", serial);
}

static const char DAY_EXPECTED[] = "an integer serial or a 'YYYY-MM-DD' text";
static const char DATE_EXPECTED[] = "a 'YYYY-MM-DD' text";

/* Why a text is no date: the date's fault first, then the time's, and
 * for a text with no date in front a form of SQLite's refused by name. */
static const char *no_date_reason(const char *text, size_t length, DateTextFault date,
                                  TimeReading time) {
    if (date == DATE_TEXT_NOT_ISO) {
        const char *refused = time_values_refused_form(text, length);
        return refused != NULL ? refused : DATE_TEXT_SAYS_EXPECTED;
    }
    if (time == TIME_MALFORMED || date == DATE_TEXT_DATE) {
        return time_values_time_reason(time);
    }
    return DATE_TEXT_SAYS_NO_SUCH_DATE; /* whatever time follows */
}

/* The TEXT value as a date: its serial into day, with the time of day
 * after it, if any.  The value's type is SQLITE_TEXT. */
static bool text_date(sqlite3_context *context, int position, sqlite3_value *value, Day *day) {
    const unsigned char *text = sqlite3_value_text(value);
    if (text == NULL) {
        sqlite3_result_error_nomem(context);
        return false;
    }
    const size_t length = (size_t)sqlite3_value_bytes(value); /* [0, SQLITE_MAX_LENGTH] */
    const char *const characters = (const char *)text;
    size_t taken = 0; /* 0, 10 or 11: the date's bytes */
    const DateTextFault date = date_text_read_front(characters, length, &day->serial, &taken);
    const TimeReading time = date == DATE_TEXT_NOT_ISO
                                 ? TIME_MALFORMED
                                 : time_values_read_time(characters + taken, length - taken);
    if (date != DATE_TEXT_DATE || (time != TIME_NONE && time != TIME_OF_DAY)) {
        char quote[QUOTE_SIZE];
        char detail[MESSAGE_SIZE];
        quote_text(characters, length, quote);
        sqlite3_snprintf(MESSAGE_SIZE, detail, "'%s' is no date: %s", quote,
                         no_date_reason(characters, length, date, time));
        return fail(context, position, detail);
    }
    day->kind = KIND_DATE;
    day->time = time == TIME_OF_DAY ? characters + taken : NULL;
    day->timeLength = length - taken; /* [0, TIME_VALUES_LONGEST] */
    return true;
}

bool arguments_day(sqlite3_context *context, int position, sqlite3_value *value, Day *day) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_TEXT) {
        return text_date(context, position, value, day);
    }
    day->kind = KIND_SERIAL;
    day->time = NULL;
    day->timeLength = 0;
    return int32_in(context, position, value, DAY_EXPECTED, &day->serial);
}

bool arguments_date(sqlite3_context *context, int position, sqlite3_value *value, int32_t *serial) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT) {
        return fail_type(context, position, DATE_EXPECTED, type);
    }
    Day day;
    if (!text_date(context, position, value, &day)) {
        return false;
    }
    *serial = day.serial;
    return true;
}

bool arguments_day_pair(sqlite3_context *context, int position, sqlite3_value **values, Day *first,
                        Day *second) {
    if (!arguments_day(context, position, values[0], first) ||
        !arguments_day(context, position + 1, values[1], second)) {
        return false;
    }
    if (first->kind != second->kind) {
        char detail[MESSAGE_SIZE];
        sqlite3_snprintf(MESSAGE_SIZE, detail,
                         "is %s but argument %d (%s) %s: both must be serials or both dates",
                         first->kind == KIND_SERIAL ? "a serial" : "a date", position + 1,
                         ((const Signature *)sqlite3_user_data(context))->parameters[position],
                         second->kind == KIND_SERIAL ? "a serial" : "a date");
        return fail(context, position, detail);
    }
    return true;
}
