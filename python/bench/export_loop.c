/* The reference of the Python benchmark: each export called in a plain C
 * loop over the same arrays that the ufuncs get, loaded through ctypes.
 * Each function fills out[0 .. count). */
#include <stddef.h>
#include <stdint.h>

#include "mirval16.h"

#if defined(__GNUC__)
#  define BENCH_API __attribute__((visibility("default")))
#else
#  define BENCH_API
#endif

BENCH_API void loop_lngyear(const int32_t *serials, int16_t *out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGYEAR(serials[i]);
}

BENCH_API void loop_lngmonth(const int32_t *serials, int16_t *out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGMONTH(serials[i]);
}

BENCH_API void loop_lngday(const int32_t *serials, int16_t *out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGDAY(serials[i]);
}

BENCH_API void loop_lngdatediff2(int16_t code, const int32_t *first, const int32_t *second, int32_t *out,
                                 size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGDATEDIFF2(code, first[i], second[i]);
}

BENCH_API void loop_lngdateadd2(int16_t code, int32_t number, const int32_t *serials, int32_t *out,
                                size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGDATEADD2(code, number, serials[i]);
}

BENCH_API void loop_lngdatepart2(int16_t code, const int32_t *serials, int32_t *out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = LNGDATEPART2(code, serials[i]);
}
