/* A Windows program linked with MIRVAL16.DLL through its import library,
 * as a C program built against mirval16.h is: in the 32-bit build its
 * calls name the __stdcall symbols (_DATETOLONG@4), which the import
 * library maps to the plain exported names. */
#include <stdio.h>

#include "mirval16.h"

int main(void) {
    static const DATEREC leapDay = {2000, 2, 29, 0};
    DATEREC back = {0, 0, 0, 0};
    int32_t serial = DATETOLONG(&leapDay);
    int16_t converted = LONGTODATE(serial, &back);
    printf("linked: %ld %04d-%02d-%02d weekday %d flag %d\n", (long)serial, back.YEAR,
           back.MONTH, back.DAY, back.WEEKDAY, converted);
    return serial == 36585 && converted == MIRVAL16_TRUE ? 0 : 1;
}
