/*
 * errors.c - the SQL errors of the extension.  Each names the function
 * and the argument, so that a query over many rows says which input is
 * at fault.
 */
#include "mirval16_pg.h"

void mirval16_pg_infinite(const char *function, int argument, const char *what) {
    ereport(ERROR, /* LCOV_EXCL_BR_LINE ereport(ERROR) never returns: the macro's test of errstart */
            (errcode(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE),
             errmsg("%s: argument %d is an infinite %s, which has no serial", function,
                    argument, what)));
}

void mirval16_pg_int16_out_of_range(const char *function, int argument, const char *what,
                                    int32 value) {
    ereport(ERROR, /* LCOV_EXCL_BR_LINE ereport(ERROR) never returns: the macro's test of errstart */
            (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
             errmsg("%s: argument %d (%s) is %d, outside the 16-bit range %d .. %d", function,
                    argument, what, value, PG_INT16_MIN, PG_INT16_MAX)));
}

void mirval16_pg_unknown_interval_code(const char *function, int argument, int32 value) {
    ereport(ERROR, /* LCOV_EXCL_BR_LINE ereport(ERROR) never returns: the macro's test of errstart */
            (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
             errmsg("%s: argument %d (interval code) %d is no interval code", function, argument,
                    value),
             errhint("Use " INTERVAL_CODES_ACCEPTED ".")));
}
