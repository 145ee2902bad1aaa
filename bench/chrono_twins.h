/*
 * The standard library doing the work of each export, behind the same kind
 * of call: C functions with the export's own signature in a shared library
 * of their own (libmirval16_chrono_twins.so), built on <chrono>.  The
 * benchmarks run every export next to its twin; the twins are not part of
 * the product.
 *
 * Each twin gives the export's result for every serial 1 .. 2958465 and
 * every date of that range (the benchmark program checks this before it
 * times anything); beyond the range they make no promise.
 */
#ifndef MIRVAL16_CHRONO_TWINS_H
#define MIRVAL16_CHRONO_TWINS_H

#include <stdint.h>

#include "mirval16.h"

#if defined(__GNUC__) || defined(__clang__)
#  define CHRONO_TWIN_API __attribute__((visibility("default")))
#else
#  define CHRONO_TWIN_API
#endif

#if defined(__cplusplus)
extern "C" {
#endif

/* year_month_day{sys_days} and weekday{sys_days} written into the record. */
CHRONO_TWIN_API int16_t CHRONO_LONGTODATE(int32_t serial, DATEREC *date) MIRVAL16_NOEXCEPT;
/* year_month_day of the record's fields, ok(), then sys_days{ymd}. */
CHRONO_TWIN_API int32_t CHRONO_DATETOLONG(const DATEREC *date) MIRVAL16_NOEXCEPT;

CHRONO_TWIN_API int32_t CHRONO_LNGDATEADD2(int16_t code, int32_t number,
                                           int32_t serial) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int32_t CHRONO_LNGDATEDIFF2(int16_t code, int32_t serial1,
                                            int32_t serial2) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int32_t CHRONO_LNGDATEPART2(int16_t code, int32_t serial) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int32_t CHRONO_LNGDATESERIAL(int16_t year, int16_t month,
                                             int16_t day) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int16_t CHRONO_LNGMDYPARTS(int32_t serial, int16_t *monthOut, int16_t *dayOut,
                                           int16_t *yearOut) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int16_t CHRONO_LNGYEAR(int32_t serial) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int16_t CHRONO_LNGMONTH(int32_t serial) MIRVAL16_NOEXCEPT;
CHRONO_TWIN_API int16_t CHRONO_LNGDAY(int32_t serial) MIRVAL16_NOEXCEPT;

#if defined(__cplusplus)
} /* extern "C" */
#endif

#endif /* MIRVAL16_CHRONO_TWINS_H */
