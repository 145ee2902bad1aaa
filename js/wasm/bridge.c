/*
 * bridge.c - what mirval16.wasm exports beside the library's 14
 * functions, for mirval16.js: the interval names of every host
 * (hosts/interval_names.h), their quoting (hosts/quote.h), the date text
 * YYYY-MM-DD of every host (hosts/date_text.h) and the library's version.
 * The column forms are columns.cpp's.
 *
 * Every pointer is an offset into the module's own memory, which
 * mirval16.js fills and reads; nothing here allocates or keeps a pointer
 * after it returns.
 */
#include <stddef.h>
#include <stdint.h>

#include "date_text.h"
#include "interval_names.h"
#include "mirval16.h"
#include "quote.h"

#define BRIDGE_EXPORT(name) __attribute__((export_name(#name)))

/* The code that the length bytes at text name for function (0 for
 * LNGDATEADD, 1 for LNGDATEDIFF, 2 for LNGDATEPART), IV_NONE when they
 * name none or function is none of the three. */
BRIDGE_EXPORT(interval_code)
int32_t interval_code(const char *text, size_t length, int32_t function) {
    switch (function) {
        case INTERVAL_FOR_ADD:
        case INTERVAL_FOR_DIFF:
        case INTERVAL_FOR_PART:
            return interval_code_of_name(text, length, (IntervalFunction) function);
        default:
            return IV_NONE;
    }
}

/* 1 when code names an interval (IV_YEAR .. IV_QUARTER), else 0. */
BRIDGE_EXPORT(interval_code_known)
int32_t interval_code_known(int32_t code) { return interval_code_is_known(code) ? 1 : 0; }

/* The names that a host takes, for its messages: a NUL-terminated text. */
BRIDGE_EXPORT(interval_names_accepted)
const char *interval_names_accepted(void) { return INTERVAL_NAMES_ACCEPTED; }

/* The count of names in the table (interval_names.h). */
BRIDGE_EXPORT(interval_name_count)
size_t interval_name_count(void) {
    size_t count;
    interval_names(&count);
    return count;
}

/* Name index of the table (in lower case, NUL-terminated) and its code;
 * index is below interval_name_count(). */
BRIDGE_EXPORT(interval_name_at)
const char *interval_name_at(size_t index) {
    size_t count;
    return interval_names(&count)[index].name;
}

BRIDGE_EXPORT(interval_name_code)
int32_t interval_name_code(size_t index) {
    size_t count;
    return interval_names(&count)[index].code;
}

/* The codes that name an interval, for messages about a code form. */
BRIDGE_EXPORT(interval_codes_accepted)
const char *interval_codes_accepted(void) { return INTERVAL_CODES_ACCEPTED; }

/* The bytes that quote_user_text writes at most, its final NUL included. */
BRIDGE_EXPORT(quote_size)
size_t quote_size(void) { return QUOTE_SIZE; }

/* The bytes of a text that its quote shows (QUOTE_SHOWN): a longer text's
 * quote ends in the cut marker. */
BRIDGE_EXPORT(quote_shown)
size_t quote_shown(void) { return QUOTE_SHOWN; }

/* Writes the quote of the length bytes at text (quote.h: printable ASCII
 * as it is, \xHH for every other byte, cut after QUOTE_SHOWN bytes) into
 * quote, QUOTE_SIZE bytes, NUL-terminated; returns its length. */
BRIDGE_EXPORT(quote_user_text)
size_t quote_user_text(const char *text, size_t length, char *quote) { return quote_text(text, length, quote); }

/* The library's version, MIRVAL16_VERSION_STRING: a NUL-terminated text. */
BRIDGE_EXPORT(library_version)
const char *library_version(void) { return MIRVAL16_VERSION_STRING; }

/* The most bytes of an interval text that names an interval
 * (INTERVAL_TEXT_LIMIT): mirval16.js refuses a longer one by its length,
 * before it copies anything into the module's memory. */
BRIDGE_EXPORT(interval_text_limit)
size_t interval_text_limit(void) { return INTERVAL_TEXT_LIMIT; }

/* Reads the length bytes at text as a date YYYY-MM-DD (date_text.h):
 * returns DATE_TEXT_DATE (0) and stores its serial in *serial, or
 * DATE_TEXT_NOT_ISO (1) or DATE_TEXT_NO_SUCH_DATE (2). */
BRIDGE_EXPORT(date_text_read_serial)
int32_t date_text_read_serial(const char *text, size_t length, int32_t *serial) {
    return (int32_t) date_text_read(text, length, serial);
}

/* The message of a fault of date_text_read_serial, NUL-terminated. */
BRIDGE_EXPORT(date_text_fault_reason)
const char *date_text_fault_reason(int32_t fault) {
    switch (fault) {
        case DATE_TEXT_NOT_ISO: return date_text_reason(DATE_TEXT_NOT_ISO);
        case DATE_TEXT_NO_SUCH_DATE: return date_text_reason(DATE_TEXT_NO_SUCH_DATE);
        default: return "";
    }
}

/* Writes the date text of serial into text (DATE_TEXT_SIZE bytes) and
 * returns its length, or 0 for a serial that LONGTODATE does not convert. */
BRIDGE_EXPORT(date_text_of_serial)
size_t date_text_of_serial(int32_t serial, char *text) { return date_text_write(serial, text); }
