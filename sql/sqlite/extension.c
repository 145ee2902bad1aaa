/*
 * extension.c - the entry point of the SQLite extension mirval16.so.
 *
 * sqlite3_load_extension() without an entry point name, as `.load` and
 * load_extension() with one argument call it, tries sqlite3_extension_init
 * and then sqlite3_X_init, where X is the lower-case ASCII letters of the
 * file name from the last '/' to the first '.', without a leading "lib":
 * for mirval16.so that is sqlite3_mirval_init (the digits drop out).  It
 * is the one symbol the module exports (EXPORTS in CMakeLists.txt).
 */
#include <stddef.h>

#include <sqlite3ext.h>

#include "functions.h"

SQLITE_EXTENSION_INIT1

/* Every function always gives the same answer for the same arguments and
 * has no side effect: SQLite may use it in indexes, generated columns,
 * CHECK constraints and views, also with PRAGMA trusted_schema=OFF. */
#define FUNCTION_FLAGS (SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS)

__attribute__((visibility("default"))) int sqlite3_mirval_init(sqlite3 *db, char **errorMessage,
                                                               const sqlite3_api_routines *api) {
    SQLITE_EXTENSION_INIT2(api);
    for (int i = 0; i < FUNCTIONS_COUNT; ++i) {
        const Function *function = &FUNCTIONS[i];
        const int result = sqlite3_create_function_v2(
            db, function->signature.name, function->signature.count, FUNCTION_FLAGS,
            (void *)&function->signature, function->call, NULL, NULL, NULL);
        if (result != SQLITE_OK) {
            *errorMessage = sqlite3_mprintf("mirval16: cannot create %s(): %s",
                                            function->signature.name, sqlite3_errmsg(db));
            return result;
        }
    }
    return SQLITE_OK;
}
