/* A clock for the tool's tests, put in front of the C library's by
 * LD_PRELOAD: time() gives MIRVAL16_TEST_CLOCK, seconds since 1970-01-01
 * 00:00 UTC (-1 is the failing clock's answer), and each later call
 * MIRVAL16_TEST_CLOCK_STEP seconds more, so that a program that reads the
 * clock twice sees it move. */
#include <stdlib.h>
#include <time.h>

time_t time(time_t *out) {
    static long long calls = 0;
    const char *start = getenv("MIRVAL16_TEST_CLOCK");
    const char *step = getenv("MIRVAL16_TEST_CLOCK_STEP");
    const long long now = strtoll(start != NULL ? start : "0", NULL, 10) +
                          calls * strtoll(step != NULL ? step : "0", NULL, 10);
    ++calls;
    if (out != NULL) {
        *out = (time_t)now;
    }
    return (time_t)now;
}
