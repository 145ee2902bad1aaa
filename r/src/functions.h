/* The entry points that R/ reaches by .Call (functions.c). */
#ifndef MIRVAL16_R_FUNCTIONS_H
#define MIRVAL16_R_FUNCTIONS_H

#include <R.h>
#include <Rinternals.h>

SEXP r_lngdateadd(SEXP interval, SEXP number, SEXP serial, SEXP by_code);
SEXP r_lngdatediff(SEXP interval, SEXP serial1, SEXP serial2, SEXP by_code);
SEXP r_lngdatepart(SEXP interval, SEXP serial, SEXP by_code);
SEXP r_lngdateserial(SEXP year, SEXP month, SEXP day, SEXP by_record);
SEXP r_lngyear(SEXP serial, SEXP which);
SEXP r_longtodate(SEXP serial);
SEXP r_lngmdyparts(SEXP serial);
SEXP r_to_serial(SEXP dates);
SEXP r_to_date(SEXP serials);
SEXP r_interval_names(void);
SEXP r_library_version(void);

#endif
