/* A caller of MIRVAL16.DLL built as a Microsoft toolchain builds one: each
 * architecture compiled for the MSVC ABI (clang --target=<arch>-pc-windows-
 * msvc), linked by lld-link with MIRVAL16.lib and nothing else, so that
 * every call must resolve through that import library: in 32-bit code to
 * the __stdcall symbols mirval16.h declares (_DATETOLONG@4).  It has no C
 * runtime: the entry point returns 0 when every answer is right, or the
 * bits of the checks that failed, as the exit status.  Run under Wine with
 * the DLL beside it (Windows.<arch>.LldLinkHost). */
#include "mirval16.h"

/* One bit of the exit status per check; 0 is success. */
static unsigned check(int ok, unsigned bit) { return ok ? 0u : 1u << bit; }

unsigned __stdcall start(void *processEnvironment) {
    DATEREC date = {2000, 1, 31, 0};
    int16_t month = 0, day = 0, year = 0;
    unsigned failed = 0;
    int32_t serial;
    (void)processEnvironment;

    failed |= check(LIBMAIN(0, 0, 0, 0) == 1, 0);
    serial = DATETOLONG(&date); /* 2000-01-31 */
    failed |= check(serial == 36556, 1);
    serial = LNGDATEADD("m", 1, serial); /* clamped to 2000-02-29 */
    failed |= check(serial == 36585, 2);
    failed |= check(LNGDATEADD2(IV_MONTH, 1, 36556) == 36585, 3);
    failed |= check(LONGTODATE(serial, &date) == MIRVAL16_TRUE && date.YEAR == 2000 &&
                        date.MONTH == 2 && date.DAY == 29 && date.WEEKDAY == 3,
                    4);
    failed |= check(LNGDATEDIFF("ww", 44926, 44927) == 1, 5); /* 2022-12-31 .. 2023-01-01 */
    failed |= check(LNGDATEDIFF2(IV_YEAR, 36891, 36892) == 1, 6);
    failed |= check(LNGDATEPART("ww", 36891) == 54, 7); /* 2000-12-31 */
    failed |= check(LNGDATEPART2(IV_WEEK, 36891) == 54, 8);
    failed |= check(LNGDATESERIAL(1900, 2, 29) == 0 && LNGDATESERIAL(2000, 2, 29) == 36585, 9);
    failed |= check(LNGMDYPARTS(36526, &month, &day, &year) == MIRVAL16_FALSE && month == 1 &&
                        day == 1 && year == 2000,
                    10);
    failed |= check(LNGYEAR(2958466) == 10000, 11);
    failed |= check(LNGMONTH(36585) == 2 && LNGDAY(36585) == 29, 12);
    return failed;
}
