/* A plain C program built against an installed MIRVAL16. */
#include <stdio.h>

#include <mirval16.h>

int main(void) {
    const DATEREC leapDay = {2000, 2, 29, 0};
    DATEREC back = {0, 0, 0, 0};
    int32_t serial = DATETOLONG(&leapDay);
    int16_t converted = LONGTODATE(serial, &back);
    printf("2000-02-29 -> %ld -> %04d-%02d-%02d weekday %d flag %d\n", (long)serial, back.YEAR,
           back.MONTH, back.DAY, back.WEEKDAY, converted);
    return 0;
}
