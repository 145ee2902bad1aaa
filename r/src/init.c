/* The registration of the package's entry points (functions.h), so that
 * R/ calls them by their symbols and nothing else is reachable. */
#include <R_ext/Rdynload.h>

#include "functions.h"

static const R_CallMethodDef ENTRY_POINTS[] = {
    {"r_lngdateadd", (DL_FUNC) &r_lngdateadd, 4},
    {"r_lngdatediff", (DL_FUNC) &r_lngdatediff, 4},
    {"r_lngdatepart", (DL_FUNC) &r_lngdatepart, 3},
    {"r_lngdateserial", (DL_FUNC) &r_lngdateserial, 4},
    {"r_lngyear", (DL_FUNC) &r_lngyear, 2},
    {"r_longtodate", (DL_FUNC) &r_longtodate, 1},
    {"r_lngmdyparts", (DL_FUNC) &r_lngmdyparts, 1},
    {"r_to_serial", (DL_FUNC) &r_to_serial, 1},
    {"r_to_date", (DL_FUNC) &r_to_date, 1},
    {"r_interval_names", (DL_FUNC) &r_interval_names, 0},
    {"r_library_version", (DL_FUNC) &r_library_version, 0},
    {NULL, NULL, 0},
};

void R_init_mirval16(DllInfo *info) {
    R_registerRoutines(info, NULL, ENTRY_POINTS, NULL, NULL);
    R_useDynamicSymbols(info, FALSE);
    R_forceSymbols(info, TRUE);
}
