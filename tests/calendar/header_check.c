/* Compiled as C99 and C11 with -Werror: the public header is plain C. */
#include "mirval16.h"

/* The truth values are int16_t -1 and 0 (the C cast, not a C++ one). */
typedef char mirval16_truth_values_check[
    (MIRVAL16_TRUE == -1 && MIRVAL16_FALSE == 0 && sizeof(MIRVAL16_TRUE) == sizeof(int16_t) &&
     sizeof(MIRVAL16_FALSE) == sizeof(int16_t)) ? 1 : -1];
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(_Generic(MIRVAL16_TRUE, int16_t: 1, default: 0), "MIRVAL16_TRUE is int16_t");
_Static_assert(_Generic(MIRVAL16_FALSE, int16_t: 1, default: 0), "MIRVAL16_FALSE is int16_t");
#endif

int mirval16_header_check(void);

int mirval16_header_check(void) {
    DATEREC date = {2000, 2, 29, 0};
    return (int)sizeof date + IV_QUARTER + MIRVAL16_TRUE + (int)sizeof(mirval16_truth_values_check);
}
