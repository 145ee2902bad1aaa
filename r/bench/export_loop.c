/*
 * export_loop.c - the plain C loop that the R benchmark (bench.R) times
 * the package against: the export called for every element of a Date
 * vector (days since 1970-01-01, as R holds them), each made a serial by
 * the same shift, into an integer vector of the same length.  No check,
 * no missing value: the cost of the export and of the pass over memory.
 */
#include <stdint.h>

#include <R.h>
#include <Rinternals.h>

#include "mirval16.h"

#define SERIAL_OF_DATE_EPOCH 25569 /* the serial of 1970-01-01 */

/* which: 1 LNGYEAR, 2 LNGMONTH, 3 LNGDAY, 4 weekday, 5 day of year, 6
 * week (LNGDATEPART2), 7 LNGDATEADD2 of a month, 8 LNGDATEDIFF2 in months
 * to the element of later. */
SEXP export_loop(SEXP which, SEXP dates, SEXP later) {
    const R_xlen_t n = XLENGTH(dates);
    const double *days = REAL(dates);
    const double *other = REAL(later);
    const int function = asInteger(which);
    SEXP answers = PROTECT(allocVector(INTSXP, n));
    int *out = INTEGER(answers);
    for (R_xlen_t i = 0; i < n; ++i) {
        const int32_t serial = (int32_t) days[i] + SERIAL_OF_DATE_EPOCH;
        switch (function) {
            case 1: out[i] = LNGYEAR(serial); break;
            case 2: out[i] = LNGMONTH(serial); break;
            case 3: out[i] = LNGDAY(serial); break;
            case 4: out[i] = LNGDATEPART2(IV_WEEKDAY, serial); break;
            case 5: out[i] = LNGDATEPART2(IV_DAYOFYEAR, serial); break;
            case 6: out[i] = LNGDATEPART2(IV_WEEK, serial); break;
            case 7: out[i] = LNGDATEADD2(IV_MONTH, 1, serial); break;
            default:
                out[i] = LNGDATEDIFF2(IV_MONTH, serial, (int32_t) other[i] + SERIAL_OF_DATE_EPOCH);
        }
    }
    UNPROTECT(1);
    return answers;
}
