/* dates.c - reading and writing the text 'YYYY-MM-DD' (see dates.h). */
#include "dates.h"

#include "mirval16.h"

/* The years that DATETOLONG accepts (of 1899 only December 31). */
#define FIRST_YEAR 1899
#define LAST_YEAR 9999

/* Days in 400 Gregorian years: 400 * 365 plus a leap day in every fourth
 * year (100), less the century years not divisible by 400 (3).  The
 * calendar repeats after that many days: a month and day is a date in
 * year y exactly when it is one in y + 400, and it lies DAYS_PER_CYCLE
 * days later there. */
#define YEARS_PER_CYCLE 400
#define DAYS_PER_CYCLE 146097
_Static_assert(DAYS_PER_CYCLE == 400 * 365 + 100 - 3, "146097 days in 400 years");

/* The first year of the cycle into which any other year is moved to ask
 * DATETOLONG whether a month and day is a date: the whole cycle, 2000 ..
 * 2399, lies inside the years that DATETOLONG accepts. */
#define CYCLE_YEAR 2000
_Static_assert(CYCLE_YEAR > FIRST_YEAR && CYCLE_YEAR + YEARS_PER_CYCLE - 1 <= LAST_YEAR,
               "the cycle lies inside DATETOLONG's years");
_Static_assert(CYCLE_YEAR % YEARS_PER_CYCLE == 0, "the cycle begins a cycle");

/* The two lengths of a date text: a year of 4 digits, or of 5 from 10000. */
#define YEAR_DIGITS 4
#define LONG_YEAR_DIGITS 5
#define MONTH_DAY_LENGTH 6 /* "-MM-DD" */
_Static_assert(LONG_YEAR_DIGITS + MONTH_DAY_LENGTH + 1 == DATES_TEXT_SIZE,
               "the longest date and its NUL fill the buffer");

/* The value of the count digits at text, or -1 if any is no digit. */
static int32_t digits(const unsigned char *text, int count) {
    int32_t value = 0; /* [0, 99999] */
    for (int i = 0; i < count; ++i) {
        const unsigned digit = (unsigned)text[i] - '0';
        if (digit > 9) {
            return -1;
        }
        value = value * 10 + (int32_t)digit;
    }
    return value;
}

static int32_t date_to_long(int32_t year, int32_t month, int32_t day) {
    /* year [1899, 9999], month and day [0, 99]: each fits 16 bits. */
    const DATEREC record = {(int16_t)year, (int16_t)month, (int16_t)day, 0};
    return DATETOLONG(&record);
}

DatesReading dates_read(const unsigned char *text, int length, int32_t *serial) {
    int yearDigits;
    if (length == YEAR_DIGITS + MONTH_DAY_LENGTH) {
        yearDigits = YEAR_DIGITS;
    } else if (length == LONG_YEAR_DIGITS + MONTH_DAY_LENGTH && text[0] != '0') {
        yearDigits = LONG_YEAR_DIGITS;
    } else {
        return DATES_NOT_ISO;
    }
    const unsigned char *monthDay = text + yearDigits; /* "-MM-DD" */
    if (monthDay[0] != '-' || monthDay[3] != '-') {
        return DATES_NOT_ISO;
    }
    const int32_t year = digits(text, yearDigits);   /* [0, 99999] */
    const int32_t month = digits(monthDay + 1, 2);   /* [0, 99] */
    const int32_t day = digits(monthDay + 4, 2);     /* [0, 99] */
    if (year < 0 || month < 0 || day < 0) {
        return DATES_NOT_ISO;
    }
    if (year >= FIRST_YEAR && year <= LAST_YEAR) {
        const int32_t found = date_to_long(year, month, day); /* [0, 2958465] */
        if (found != 0) {
            *serial = found;
            return DATES_DATE;
        }
    }
    /* Outside what DATETOLONG answers for, or rejected by it: move the year
     * by whole cycles into CYCLE_YEAR .. CYCLE_YEAR + 399 and ask there.
     * CYCLE_YEAR is a whole number of cycles and year >= 0, so
     * floor((year - CYCLE_YEAR) / 400) is year / 400 - CYCLE_YEAR / 400. */
    const int32_t cycles = year / YEARS_PER_CYCLE - CYCLE_YEAR / YEARS_PER_CYCLE; /* [-5, 244] */
    const int32_t movedYear = year - cycles * YEARS_PER_CYCLE;        /* [2000, 2399] */
    const int32_t moved = date_to_long(movedYear, month, day);        /* [36526, 182622] or 0 */
    if (moved == 0) {
        return DATES_NO_SUCH_DAY;
    }
    *serial = moved + cycles * DAYS_PER_CYCLE; /* [-693959, 35830290] */
    return DATES_DATE;
}

/* Writes count digits of value, the last at text[count - 1]. */
static void put_digits(char *text, int count, int32_t value) {
    for (int i = count - 1; i >= 0; --i) {
        text[i] = (char)('0' + value % 10);
        value /= 10;
    }
}

int dates_write(int32_t serial, char text[DATES_TEXT_SIZE]) {
    DATEREC date;
    if (LONGTODATE(serial, &date) != MIRVAL16_TRUE) {
        return 0;
    }
    const int yearDigits = date.YEAR > LAST_YEAR ? LONG_YEAR_DIGITS : YEAR_DIGITS; /* year [1899, 29279] */
    put_digits(text, yearDigits, date.YEAR);
    char *monthDay = text + yearDigits;
    monthDay[0] = '-';
    put_digits(monthDay + 1, 2, date.MONTH); /* [1, 12] */
    monthDay[3] = '-';
    put_digits(monthDay + 4, 2, date.DAY);   /* [1, 31] */
    monthDay[MONTH_DAY_LENGTH] = '\0';
    return yearDigits + MONTH_DAY_LENGTH;
}
