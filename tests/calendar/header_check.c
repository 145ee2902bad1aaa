/* Compiled as C99 and C11 with -Werror: the public header is plain C. */
#include "mirval16.h"

int mirval16_header_check(void);

int mirval16_header_check(void) {
    DATEREC date = {2000, 2, 29, 0};
    return (int)sizeof date + IV_QUARTER + MIRVAL16_TRUE;
}
