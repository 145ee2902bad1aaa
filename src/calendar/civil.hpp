// Constant-time conversions between serials and year, month and day.
//
// Method: the Euclidean affine functions of C. Neri and L. Schneider,
// "Euclidean affine functions and their application to calendar
// algorithms", Software: Practice and Experience 53(4), 2023.  Dates are
// handled in a computational calendar whose years begin on March 1, so
// that the leap day is the last day of its year and month lengths run
// 31 30 31 30 31 31 30 31 30 31 31 28/29 from March; days are counted
// from 1600-03-01, the start of a 400-year cycle (1600 is divisible by
// 400) that lies before every date of the range.  Each step divides by a
// constant, or multiplies and shifts where Neri and Schneider found a
// multiplier that gives quotient and remainder at once; every such
// constant is proved below by a compile-time loop over its whole domain
// against a slow, obviously correct count.
#pragma once

#include <cstdint>

#include "constants.hpp"
#include "leapyear.hpp"

namespace mirval16 {

struct CivilDate {
  std::int32_t year;
  std::int32_t month;  // 1 .. 12
  std::int32_t day;    // 1 .. 31
};

namespace civil {

inline constexpr std::int32_t ORIGINYEAR = 1600;  // days count from 1600-03-01
inline constexpr std::uint32_t YEARSPERCENTURY = 100;
inline constexpr std::uint32_t MONTHSPERYEAR = 12;
// Days from March 1 to December 31: January and February belong to the
// computational year that began the March before.
inline constexpr std::uint32_t DAYSMARCHTODECEMBER = 306;

// Years within a century.  Year z of a century begins on day
// floor(1461 z / 4) of it (365.25 days a year on average), so the year of
// the day d is floor((4 d + 3) / 1461) and the day of the year is
// ((4 d + 3) mod 1461) div 4; the short last block of a common century
// year (no 29 February) needs no case of its own, since its day 36524
// never occurs.  Neri and Schneider replace the division by 1461 with a
// multiplication by YEARMULTIPLIER = ceil(2^32 / 1461): the high 32 bits
// of the product are the quotient and its low 32 bits, divided by the
// multiplier, the remainder.
inline constexpr std::uint32_t YEARMULTIPLIER = 2939745;
static_assert(std::uint64_t{YEARMULTIPLIER} * DAYS4 >= (std::uint64_t{1} << 32));
static_assert(std::uint64_t{YEARMULTIPLIER - 1} * DAYS4 < (std::uint64_t{1} << 32));

// Months within a computational year.  Month k (0 = March) begins on day
// floor((153 k + 2) / 5) (30.6 days a month on average, the rule of the
// classic day-of-year formulas), so the month of day n is
// floor((5 n + 2) / 153).  Neri and Schneider scale 5 / 153 to
// MONTHMULTIPLIER / 2^16 and fold the offset and the month number of March
// (3) into MONTHADDEND = 3 * 2^16 + 1305: then (MONTHMULTIPLIER n +
// MONTHADDEND) div 2^16 is the month, 3 = March .. 14 = February, and the
// low 16 bits divided by MONTHMULTIPLIER are the day of the month less 1.
inline constexpr std::uint32_t MONTHMULTIPLIER = 2141;
inline constexpr std::uint32_t MONTHADDEND = 197913;
inline constexpr std::uint32_t MONTHSHIFT = 16;
inline constexpr std::uint32_t MONTHMASK = (1u << MONTHSHIFT) - 1;
static_assert(MONTHADDEND == 3 * (1u << MONTHSHIFT) + 1305);

// The other way: days from March 1 to the first of month m, 3 = March ..
// 14 = February, are floor((979 m - 2919) / 32) (979 / 32 = 30.59375; the
// line through the month starts, shifted so that March gives 0).
inline constexpr std::uint32_t MONTHSTARTSLOPE = 979;
inline constexpr std::uint32_t MONTHSTARTOFFSET = 2919;
inline constexpr std::uint32_t MONTHSTARTDIVISOR = 32;

namespace proof {

// Slow and obviously correct: days from 1600-03-01 to year-month-day by
// counting whole years and months.
constexpr std::int32_t monthLength(std::int32_t year, std::int32_t month) {
  constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

constexpr std::int32_t daysFromOrigin(std::int32_t year, std::int32_t month, std::int32_t day) {
  std::int32_t days = 0;
  for (std::int32_t y = ORIGINYEAR; y < year; ++y) {
    days += isLeapYear(y) ? 366 : 365;
  }
  for (std::int32_t m = 1; m < month; ++m) {
    days += monthLength(year, m);
  }
  days += day - 1;
  // The count so far starts at 1600-01-01; the origin is 31 + 29 days later.
  return days - (31 + 29);
}

// (YEARMULTIPLIER n) gives n div 1461 and (n mod 1461) div 4 for every
// n = 4 d + 3 with d a day of a century, 0 .. 36524.
constexpr bool yearMultiplierHolds() {
  for (std::uint32_t d = 0; d <= static_cast<std::uint32_t>(DAYS100); ++d) {
    const std::uint32_t n = 4 * d + 3;
    const std::uint64_t p = std::uint64_t{YEARMULTIPLIER} * n;
    if (static_cast<std::uint32_t>(p >> 32) != n / DAYS4) return false;
    if (static_cast<std::uint32_t>(p) / YEARMULTIPLIER / 4 != n % DAYS4 / 4) return false;
  }
  return true;
}

// The month formulas against a walk over the month lengths of a
// computational leap year (March .. February 29), for every day 0 .. 365.
constexpr bool monthFormulasHold() {
  constexpr std::uint32_t lengths[12] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};
  std::uint32_t start = 0;
  for (std::uint32_t k = 0; k < MONTHSPERYEAR; ++k) {
    const std::uint32_t month = k + 3;
    if ((MONTHSTARTSLOPE * month - MONTHSTARTOFFSET) / MONTHSTARTDIVISOR != start) return false;
    for (std::uint32_t day = 0; day < lengths[k]; ++day) {
      const std::uint32_t n = MONTHMULTIPLIER * (start + day) + MONTHADDEND;
      if (n >> MONTHSHIFT != month) return false;
      if ((n & MONTHMASK) / MONTHMULTIPLIER != day) return false;
    }
    start += lengths[k];
  }
  return start == 366;
}

}  // namespace proof

static_assert(proof::yearMultiplierHolds());
static_assert(proof::monthFormulasHold());

// The same month starts as a table by calendar month (index 1 = January
// .. 12 = December; index 0 unused), for toSerial: one load instead of the
// multiplication, and no need to renumber January and February as months
// 13 and 14 first.
struct MonthStarts {
  std::uint32_t fromMarch[MONTHSPERYEAR + 1];
};

constexpr MonthStarts monthStartsFromMarch() {
  MonthStarts starts{};
  for (std::uint32_t month = 1; month <= MONTHSPERYEAR; ++month) {
    const std::uint32_t m = month <= 2 ? month + MONTHSPERYEAR : month;  // [3, 14]
    starts.fromMarch[month] = (MONTHSTARTSLOPE * m - MONTHSTARTOFFSET) / MONTHSTARTDIVISOR;
  }
  return starts;
}

inline constexpr MonthStarts MONTHSTARTS = monthStartsFromMarch();
static_assert(MONTHSTARTS.fromMarch[3] == 0 && MONTHSTARTS.fromMarch[4] == 31);
static_assert(MONTHSTARTS.fromMarch[12] == 275 && MONTHSTARTS.fromMarch[1] == 306);
static_assert(MONTHSTARTS.fromMarch[2] == 337);

// Days from the origin to serial 0, 1899-12-30.
inline constexpr std::uint32_t ORIGINTOSERIAL0 = 109511;
static_assert(proof::daysFromOrigin(1899, 12, 30) == ORIGINTOSERIAL0);
static_assert(proof::daysFromOrigin(ORIGINYEAR, 3, 1) == 0);

// A serial in the computational calendar: the March-based year, counted
// from 1600, and the day within it, 0 = March 1.
struct MarchDate {
  std::uint32_t year;       // [298, 27678]; year 0 runs from 1600-03-01 to 1601-02-28
  std::uint32_t dayOfYear;  // [0, 365]
};

// The same with the year split into its century, counted from 1600, and
// the year within it: year = 100 century + yearOfCentury.
struct MarchCenturyDate {
  MarchDate date;
  std::uint32_t century;        // [2, 276]
  std::uint32_t yearOfCentury;  // [0, 99]
};

// The computational date of a serial in 1 .. MAXCONVERTIBLE.
constexpr MarchCenturyDate marchCenturyDateOf(std::int32_t serial) noexcept {
  const std::uint32_t n = static_cast<std::uint32_t>(serial) + ORIGINTOSERIAL0;  // [109512, 10109510]

  // Centuries.  Century c begins on day floor(146097 c / 4) (36524.25 days a
  // century on average), so the centuries of a 400-year cycle are 36524,
  // 36524, 36524 and 36525 days long, the long one ending with the leap day
  // of a year divisible by 400.  By the same inversion as for the years,
  // the century of day n is floor((4 n + 3) / 146097) and the day within
  // it ((4 n + 3) mod 146097) div 4.
  const std::uint32_t n1 = 4 * n + 3;                                  // [438051, 40438043]
  const std::uint32_t century = n1 / DAYS400;                          // [2, 276]
  const std::uint32_t dayOfCentury = n1 % DAYS400 / 4;                 // [0, 36524]

  // Years within the century (YEARMULTIPLIER above).
  const std::uint32_t n2 = 4 * dayOfCentury + 3;                       // [3, 146099]
  const std::uint64_t p2 = std::uint64_t{YEARMULTIPLIER} * n2;         // [8819235, 429494526755]
  const std::uint32_t yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);            // [0, 99]
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / YEARMULTIPLIER / 4;  // [0, 365], 0 = March 1

  return MarchCenturyDate{MarchDate{YEARSPERCENTURY * century + yearOfCentury, dayOfYear}, century,
                          yearOfCentury};
}

constexpr MarchDate marchDateOf(std::int32_t serial) noexcept {
  return marchCenturyDateOf(serial).date;
}

// The month of a computational day of year, 3 = March .. 14 = February
// (MONTHMULTIPLIER above), and in its low MONTHSHIFT bits the day of the
// month less 1, times MONTHMULTIPLIER.
constexpr std::uint32_t marchMonthWord(std::uint32_t dayOfYear) noexcept {
  return MONTHMULTIPLIER * dayOfYear + MONTHADDEND;  // [197913, 979378]
}

// The date of a serial in 1 .. MAXCONVERTIBLE.
constexpr CivilDate fromSerial(std::int32_t serial) noexcept {
  const MarchDate marchDate = marchDateOf(serial);

  // Months within the computational year (MONTHMULTIPLIER above).
  const std::uint32_t n3 = marchMonthWord(marchDate.dayOfYear);         // [197913, 979378]
  const std::uint32_t month = n3 >> MONTHSHIFT;                         // [3, 14]
  const std::uint32_t dayOfMonth = (n3 & MONTHMASK) / MONTHMULTIPLIER;  // [0, 30]

  // January and February belong to the next calendar year.
  const std::uint32_t janFeb = marchDate.dayOfYear >= DAYSMARCHTODECEMBER ? 1u : 0u;  // [0, 1]
  const std::uint32_t yearsFromOrigin = marchDate.year + janFeb;        // [299, 27679]

  return CivilDate{
      ORIGINYEAR + static_cast<std::int32_t>(yearsFromOrigin),               // [1899, 29279]
      static_cast<std::int32_t>(month - MONTHSPERYEAR * janFeb),             // [1, 12]
      static_cast<std::int32_t>(dayOfMonth) + 1,                             // [1, 31]
  };
}

// Days from March 1 to the first of the computational month m, 3 = March
// .. 14 = February (MONTHSTARTSLOPE above).
constexpr std::uint32_t marchMonthStart(std::uint32_t month) noexcept {
  return (MONTHSTARTSLOPE * month - MONTHSTARTOFFSET) / MONTHSTARTDIVISOR;  // [0, 337]
}

// Days from the origin to the first day of the computational year y.
// Year k (from 1600-03-01) holds the February of calendar year 1601 + k,
// so the leap days before year y are those of the calendar years
// 1601 .. 1600 + y, which, 1600 being divisible by 400, number
// y div 4 - y div 100 + y div 400; and 365 y + y div 4 = floor(1461 y / 4),
// y div 400 = century div 4.
constexpr std::uint32_t daysBeforeMarchYear(std::uint32_t year) noexcept {
  const std::uint32_t century = year / YEARSPERCENTURY;                // [2, 84] for years [297, 8400]
  return DAYS4 * year / 4 - century + century / 4;                     // [108477, 3068037]
}

// The serial of a computational date from 1899-01-01 (year 298, day 306)
// to 9999-12-31 (year 8399, day 305).  It is below 1 for the days of 1899
// before December 31, and the serial of the date otherwise.
constexpr std::int32_t serialOfMarchDate(MarchDate date) noexcept {
  const std::uint32_t n = daysBeforeMarchYear(date.year) + date.dayOfYear;  // [109148, 3067976]
  // Two's complement: n - ORIGINTOSERIAL0 wraps below 0 for the days
  // before serial 0, and the conversion gives them their negative value.
  return static_cast<std::int32_t>(n - ORIGINTOSERIAL0);               // [-363, 2958465]
}

// The serial of a valid date from 1899-12-31 to 9999-12-31.
constexpr std::int32_t toSerial(std::int32_t year, std::int32_t month, std::int32_t day) noexcept {
  const std::uint32_t janFeb = month <= 2 ? 1u : 0u;                   // [0, 1]
  // The computational year, counted from 1600.
  const std::uint32_t y = static_cast<std::uint32_t>(year - ORIGINYEAR) - janFeb;  // [299, 8399]
  const std::uint32_t dayOfYear = MONTHSTARTS.fromMarch[month] + static_cast<std::uint32_t>(day) - 1;  // [0, 365]
  return serialOfMarchDate(MarchDate{y, dayOfYear});                  // [1, 2958465]
}

static_assert(serialOfMarchDate(MarchDate{298, DAYSMARCHTODECEMBER}) == 1 - 364);  // 1899-01-01
static_assert(serialOfMarchDate(MarchDate{299, DAYSMARCHTODECEMBER - 2}) == 0);   // 1899-12-30
static_assert(serialOfMarchDate(MarchDate{299, DAYSMARCHTODECEMBER - 1}) == 1);   // 1899-12-31

// The fixed points, both ways.
static_assert(toSerial(1899, 12, 31) == 1 && toSerial(1900, 1, 1) == 2);
static_assert(toSerial(1900, 3, 1) == 61 && toSerial(2000, 1, 1) == 36526);
static_assert(toSerial(9999, 12, 31) == MAXSERIAL);
static_assert(proof::daysFromOrigin(9999, 12, 31) - static_cast<std::int32_t>(ORIGINTOSERIAL0) == MAXSERIAL);
static_assert(fromSerial(1).year == 1899 && fromSerial(1).month == 12 && fromSerial(1).day == 31);
static_assert(fromSerial(61).month == 3 && fromSerial(61).day == 1);
static_assert(fromSerial(MAXSERIAL).year == LASTYEAR && fromSerial(MAXSERIAL).day == 31);
static_assert(fromSerial(MAXCONVERTIBLE).year == 29279 && fromSerial(MAXCONVERTIBLE).month == 1 &&
              fromSerial(MAXCONVERTIBLE).day == 23);

}  // namespace civil
}  // namespace mirval16
