/*
 * interval_text.c - the interval code that the interval text of a call
 * names (mirval16_pg.h), kept per call site for a constant text.
 */
#include "mirval16_pg.h"

#include "access/detoast.h"
#include "nodes/pg_list.h"
#include "nodes/primnodes.h"

#include "quote.h"

/* What a call site keeps in fn_extra, from its first row on. */
typedef struct IntervalArgument {
    bool constant;  /* the argument is a constant of the query */
    int16 code;     /* its code, when constant: IV_YEAR .. IV_QUARTER */
} IntervalArgument;

/* Whether the argument is a constant of the query's text, the same value
 * in every row for as long as the call site lives.  (A parameter is not
 * taken for one: PL/pgSQL evaluates the same expression with new values.) */
static bool is_constant(const FmgrInfo *flinfo, int argument) {
    const Node *call = flinfo->fn_expr;
    /* No expression at all: a call from C (DirectFunctionCall), which no
     * query makes. */
    if (call == NULL) /* LCOV_EXCL_BR_LINE a call from another module's C code */
        return false;
    if (!IsA(call, FuncExpr))
        return false; /* an operator's call (OpExpr) */
    /* The planner gives a call every argument, defaults included. */
    return IsA(list_nth(((const FuncExpr *) call)->args, argument), Const);
}

int16 mirval16_pg_interval_code(FunctionCallInfo fcinfo, int argument, IntervalFunction function,
                                const char *name) {
    IntervalArgument *cached = (IntervalArgument *) fcinfo->flinfo->fn_extra;
    Datum datum;
    Size bytes;  /* [0, 1 GB): the text's length once detoasted, without its header */
    text *value;
    int16 code;

    /* The usual case: a constant interval, read once. */
    if (likely(cached != NULL && cached->constant))
        return cached->code;

    /* The size first, from the header alone: a text longer than any
     * interval (a compressed or out-of-line one too) is refused before it
     * is expanded, so no copy of it is ever made. */
    datum = PG_GETARG_DATUM(argument);
    bytes = toast_raw_datum_size(datum) - VARHDRSZ;
    if (bytes > INTERVAL_TEXT_LIMIT)
        ereport(ERROR, /* LCOV_EXCL_BR_LINE ereport(ERROR) never returns */
                (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                 errmsg("%s: argument %d (interval) is a text of %zu bytes, longer than any "
                        "interval (%d at most)",
                        name, argument + 1, (size_t) bytes, INTERVAL_TEXT_LIMIT),
                 errhint("Use %s.", INTERVAL_NAMES_ACCEPTED)));

    /* The text with its 4-byte header (a copy for a short or compressed
     * one, of at most INTERVAL_TEXT_LIMIT bytes): read once per call site
     * for a constant. */
    value = PG_GETARG_TEXT_P(argument);
    code = interval_code_of_name(VARDATA(value), VARSIZE(value) - VARHDRSZ, function);
    if (unlikely(!interval_code_is_known(code))) {
        char quote[QUOTE_SIZE];
        quote_text(VARDATA(value), VARSIZE(value) - VARHDRSZ, quote);
        ereport(ERROR, /* LCOV_EXCL_BR_LINE ereport(ERROR) never returns */
                (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                 errmsg("%s: argument %d (interval) '%s' names no interval", name, argument + 1,
                        quote),
                 errhint("Use %s.", INTERVAL_NAMES_ACCEPTED)));
    }

    if (cached == NULL) {
        cached = (IntervalArgument *) MemoryContextAlloc(fcinfo->flinfo->fn_mcxt,
                                                         sizeof(IntervalArgument));
        cached->constant = is_constant(fcinfo->flinfo, argument);
        fcinfo->flinfo->fn_extra = cached;
    }
    cached->code = code;
    return code;
}
