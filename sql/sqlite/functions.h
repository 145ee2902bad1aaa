/*
 * functions.h - the SQL functions of the extension, one per export of
 * mirval16.h that a query needs, under the export's own name.
 */
#ifndef MIRVAL16_SQLITE_FUNCTIONS_H
#define MIRVAL16_SQLITE_FUNCTIONS_H

#include <sqlite3ext.h>

#include "arguments.h"

typedef struct Function {
    Signature signature; /* its name, argument count and argument names */
    void (*call)(sqlite3_context *context, int count, sqlite3_value **values);
} Function;

#define FUNCTIONS_COUNT 12
extern const Function FUNCTIONS[FUNCTIONS_COUNT];

#endif
