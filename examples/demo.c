/* An example host: converts a few dates to serials and back. */
#include <stdio.h>

#include "mirval16.h"

/* Converts a fixed list of dates to serials and back, printing one row for each. A serial of 0
   means no such date and ends the row early. Otherwise the weekday that LONGTODATE fills in picks
   the name; weekdays start at 1, so slot 0 is a placeholder. */
static const char *const weekdayNames[8] = {
    "?", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int main(void) {
    /* The list holds both ends of the range, serials 1 and 2958465, and 1900-02-29, which gives 0. */
    static const DATEREC dates[] = {
        {1899, 12, 31, 0}, {1900, 3, 1, 0}, {2000, 2, 29, 0},
        {2079, 6, 6, 0},   {9999, 12, 31, 0}, {1900, 2, 29, 0},
    };
    size_t i;

    printf("date        -> serial  -> date back   weekday\n");
    for (i = 0; i < sizeof dates / sizeof dates[0]; ++i) {
        DATEREC back = {0, 0, 0, 0};
        int32_t serial = DATETOLONG(&dates[i]);
        if (serial == 0) {
            printf("%04d-%02d-%02d  -> 0        (no such date)\n", dates[i].YEAR,
                   dates[i].MONTH, dates[i].DAY);
            continue;
        }
        /* A nonzero serial from DATETOLONG lies in 1 .. 2958465, which LONGTODATE converts, so its
           result needs no test. */
        LONGTODATE(serial, &back);
        printf("%04d-%02d-%02d  -> %-7ld -> %04d-%02d-%02d   %s\n", dates[i].YEAR,
               dates[i].MONTH, dates[i].DAY, (long)serial, back.YEAR, back.MONTH, back.DAY,
               weekdayNames[back.WEEKDAY]);
    }
    return 0;
}
