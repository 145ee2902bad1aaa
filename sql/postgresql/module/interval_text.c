/*
 * interval_text.c - the interval text of a call as the C string the
 * string exports read, kept per call site (mirval16_pg.h), and what
 * LNGDATEDIFF's 0 means for it.
 */
#include "mirval16_pg.h"

#include <string.h>

#include "nodes/pg_list.h"
#include "nodes/primnodes.h"

/* The first allocation holds any interval text of the library (at most
 * "YYYY" and a few spaces) without growing. */
#define FIRST_CAPACITY 16

/* Whether the argument is a constant of the query's text, the same value
 * in every row for as long as the call site lives.  (A parameter is not
 * taken for one: PL/pgSQL evaluates the same expression with new values.) */
static bool is_constant(const FmgrInfo *flinfo, int argument) {
    const Node *call = flinfo->fn_expr;
    const List *arguments;
    if (call == NULL || !IsA(call, FuncExpr))
        return false;
    arguments = ((const FuncExpr *) call)->args;
    return argument < list_length(arguments) && IsA(list_nth(arguments, argument), Const);
}

IntervalText *mirval16_pg_interval_text(FunctionCallInfo fcinfo, int argument) {
    IntervalText *cached = (IntervalText *) fcinfo->flinfo->fn_extra;
    text *value;
    const char *bytes;
    int length;  /* [0, 1 GB) */

    /* The usual case: a constant interval, read once. */
    if (likely(cached != NULL && cached->constant))
        return cached;

    /* A short text is read in place (no detoasting copy); only a
     * compressed or out-of-line one is expanded. */
    value = PG_GETARG_TEXT_PP(argument);
    bytes = VARDATA_ANY(value);
    length = (int) VARSIZE_ANY_EXHDR(value);
    if (cached != NULL && cached->length == length &&
        memcmp(cached->text, bytes, (size_t) length) == 0)
        return cached;

    if (cached == NULL || cached->capacity <= length) {
        int capacity = Max(FIRST_CAPACITY, length + 1);  /* [16, 1 GB] */
        IntervalText *grown = (IntervalText *) MemoryContextAlloc(
            fcinfo->flinfo->fn_mcxt, offsetof(IntervalText, text) + (size_t) capacity);
        if (cached != NULL)
            pfree(cached);
        grown->capacity = capacity;
        cached = grown;
        fcinfo->flinfo->fn_extra = cached;
    }
    memcpy(cached->text, bytes, (size_t) length);
    cached->text[length] = '\0';
    cached->length = length;
    cached->classified = false;
    cached->constant = is_constant(fcinfo->flinfo, argument);
    return cached;
}

/* Between two PostgreSQL dates a day count always fits 32 bits
 * (mirval16_pg.h), as diff_zero_is_count takes it. */
bool mirval16_pg_diff_zero_is_count(IntervalText *interval, int32 serial1, int32 serial2) {
    if (!interval->classified) {
        interval->counting = diff_counting(interval->text);
        interval->classified = true;
    }
    return diff_zero_is_count(interval->counting, serial1, serial2);
}
