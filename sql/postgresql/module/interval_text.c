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
    const List *arguments;
    if (call == NULL || !IsA(call, FuncExpr))
        return false;
    arguments = ((const FuncExpr *) call)->args;
    return argument < list_length(arguments) && IsA(list_nth(arguments, argument), Const);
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
        ereport(ERROR,
                (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                 errmsg("%s: argument %d (interval) is a text of %zu bytes, longer than any "
                        "interval (%d at most)",
                        name, argument + 1, (size_t) bytes, INTERVAL_TEXT_LIMIT),
                 errhint("Use %s.", INTERVAL_NAMES_ACCEPTED)));

    /* A short text is read in place; only a compressed or out-of-line one
     * (of at most INTERVAL_TEXT_LIMIT bytes) is expanded. */
    value = PG_GETARG_TEXT_PP(argument);
    code = interval_code_of_name(VARDATA_ANY(value), VARSIZE_ANY_EXHDR(value), function);
    if (unlikely(!interval_code_is_known(code))) {
        char quote[QUOTE_SIZE];
        quote_text(VARDATA_ANY(value), VARSIZE_ANY_EXHDR(value), quote);
        ereport(ERROR,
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
