// The element rules of the part kernels: serial to year, month, day,
// weekday, day of year, week of year and quarter, and year, month and day
// to serial, without a branch on the element.
//
// Each rule computes on a stand-in when its serial (or date) has no
// answer, and selects 0 afterwards: the compiler turns both into
// selects, so the lanes of a vector never part ways.  The arithmetic is
// that of the exports (calendar/civil.hpp, interval/yearday.hpp), where
// every step is a multiplication, a shift or a division by a constant;
// the one table the exports read, the month lengths, is replaced by the
// formula monthLength below, proved against that table's contents.
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/conversions.hpp"
#include "calendar/leapyear.hpp"
#include "calendar/weekday.hpp"
#include "interval/dateadd.hpp"
#include "interval/datediff.hpp"
#include "interval/units.hpp"
#include "interval/yearday.hpp"

namespace mirval16 {
namespace columns {

// A serial that LONGTODATE converts (1 .. MAXCONVERTIBLE), and a stand-in
// for the others.
inline constexpr std::int32_t STANDIN = 1;

constexpr std::int32_t convertibleOrStandIn(std::int32_t serial) noexcept {
  return isConvertible(serial) ? serial : STANDIN;
}

constexpr bool isInRange(std::int32_t serial) noexcept { return serial >= 1 && serial <= MAXSERIAL; }

// Divisions of values known to be small by a multiplication and a shift
// of 32-bit lanes, floor(x m / 2^k) with m = ceil(2^k / d) (T. Granlund
// and P. L. Montgomery, "Division by invariant integers using
// multiplication", PLDI 1994), for which x m stays below 2^32: cheaper
// in a vector than the division's full 32-bit high product.  Each is
// proved over its whole domain below.
//
// The year of a century from its day d, 0 .. 36524: floor((4 d + 3) /
// 1461) (civil.hpp) = floor((91867 d + 73728) / 2^25), whose product
// stays below 36524 * 91867 + 73728 < 2^32 (found by a search over the
// multipliers near 2^25 / 365.25 and their addends).
inline constexpr std::uint32_t CENTURYYEARMULTIPLIER = 91867;
inline constexpr std::uint32_t CENTURYYEARADDEND = 73728;
inline constexpr std::uint32_t CENTURYYEARSHIFT = 25;
static_assert(std::uint64_t{CENTURYYEARMULTIPLIER} * DAYS100 + CENTURYYEARADDEND < (std::uint64_t{1} << 32));

constexpr std::uint32_t yearOfCenturyOf(std::uint32_t dayOfCentury) noexcept {
  return (CENTURYYEARMULTIPLIER * dayOfCentury + CENTURYYEARADDEND) >> CENTURYYEARSHIFT;  // [0, 99]
}

// x div 100 for x in [0, 43000]: m = 10486 = ceil(2^20 / 100).
// x div 25 for x in [0, 43000]: m = 20972 = ceil(2^19 / 25).
// x div 7 for x in [0, 400]: m = 586 = ceil(2^12 / 7).
// x div 3 for x in [0, 26000] (count div 12 = (count div 4) div 3):
// m = 43691 = ceil(2^17 / 3).
inline constexpr std::uint32_t SMALLYEARS = 43000;
constexpr std::uint32_t div100(std::uint32_t x) noexcept { return (x * 10486u) >> 20; }
constexpr std::uint32_t div25(std::uint32_t x) noexcept { return (x * 20972u) >> 19; }
constexpr std::uint32_t div7(std::uint32_t x) noexcept { return (x * 586u) >> 12; }
constexpr std::uint32_t div12(std::uint32_t x) noexcept { return ((x >> 2) * 43691u) >> 17; }

namespace proof {
constexpr bool smallDivisionsHold() {
  for (std::uint32_t d = 0; d <= static_cast<std::uint32_t>(DAYS100); ++d) {
    if (yearOfCenturyOf(d) != (4 * d + 3) / DAYS4) return false;
  }
  for (std::uint32_t x = 0; x <= SMALLYEARS; ++x) {
    if (div100(x) != x / 100 || div25(x) != x / 25) return false;
  }
  for (std::uint32_t x = 0; x <= 400; ++x) {
    if (div7(x) != x / 7) return false;
  }
  for (std::uint32_t x = 0; x <= 4 * 26000 + 3; ++x) {
    if (div12(x) != x / 12) return false;
  }
  return true;
}
}  // namespace proof
static_assert(proof::smallDivisionsHold());

// The weekday of a serial in 1 .. MAXCONVERTIBLE, convertibleWeekday
// without its 64-bit product: x = serial + 6 < 2^24 is a * 2^12 + b with
// a, b < 2^12, and 2^12 = 8^4 = 1 (mod 7), so x = a + b (mod 7), where
// a + b <= 2441 + 4095 = 6536 takes the multiply-shift
// floor(s 9363 / 2^16) = s div 7 (9363 = ceil(2^16 / 7)).
inline constexpr std::uint32_t WEEKSPLIT = 12;
static_assert((std::uint32_t{1} << WEEKSPLIT) % DAYSPERWEEK == 1);
static_assert(MAXCONVERTIBLE + WEEKSHIFT < (std::uint32_t{1} << 24));

constexpr std::uint32_t div7OfSmallSum(std::uint32_t s) noexcept { return (s * 9363u) >> 16; }

constexpr std::int32_t weekdayOf(std::int32_t serial) noexcept {
  const std::uint32_t x = static_cast<std::uint32_t>(serial) + WEEKSHIFT;                  // [7, 10000005]
  const std::uint32_t sum = (x >> WEEKSPLIT) + (x & ((1u << WEEKSPLIT) - 1));              // [0, 6536]
  return static_cast<std::int32_t>(sum - DAYSPERWEEK * div7OfSmallSum(sum)) + 1;           // [1, 7]
}

namespace proof {
constexpr bool weekdayHolds() {
  for (std::uint32_t s = 0; s <= 6536; ++s) {
    if (div7OfSmallSum(s) != s / DAYSPERWEEK) return false;
  }
  return true;
}
}  // namespace proof
static_assert(proof::weekdayHolds());
static_assert(weekdayOf(1) == 1 && weekdayOf(36526) == 7 && weekdayOf(MAXSERIAL) == 6);
static_assert(weekdayOf(MAXCONVERTIBLE) == convertibleWeekday(MAXCONVERTIBLE));

// The computational date of a serial in 1 .. MAXCONVERTIBLE, as
// civil::marchCenturyDateOf gives it, with the years of a century taken
// by a division by 1461 (which the compiler turns into a multiplication
// of 32-bit lanes) instead of the scalar code's 64-bit product, which
// vector units multiply only in lanes of 64 bits: the same quotient and
// remainder (civil::proof::yearMultiplierHolds).
//
// WebAssembly's SIMD128 has no high half of a 32-bit product, so that
// clang divides each lane of n1 / DAYS400 by itself (four scalar
// divisions a vector), and a 64-bit multiply-shift in its place costs
// two i64x2.mul, which the engines build from several 32-bit products.
// There the century is taken in 32-bit lanes instead (centuryOfN1): an
// estimate from the top bits of n1, at most one too small, and one
// correction by the remainder.
//   estimate = floor((n1 >> 13) * 3674 / 2^16), 3674 = floor(2^29 /
//   DAYS400): x = (n1 >> 13) * 3674 / 2^16 <= n1 * 3674 / 2^29 < n1 /
//   DAYS400, and n1 / DAYS400 - x < 8191 / DAYS400 + (n1 >> 13) (2^13 /
//   DAYS400 - 3674 / 2^16) < 0.057 + 4936 * 1.2e-5 < 1, so the estimate
//   is the century or one less, the remainder n1 - estimate * DAYS400 lies
//   in [0, 2 DAYS400), and one step corrects it.  The products stay below
//   4936 * 3674 < 2^25 and 277 * DAYS400 < 2^26.  Checked against the
//   division at both sides of every multiple of DAYS400 below (where an
//   estimate falls short), and by the sweeps of every serial.
inline constexpr std::uint32_t CENTURYESTIMATESHIFT = 13;
inline constexpr std::uint32_t CENTURYESTIMATEMULTIPLIER = (std::uint32_t{1} << 29) / DAYS400;  // 3674
inline constexpr std::uint32_t CENTURYESTIMATEPRODUCTSHIFT = 16;
inline constexpr std::uint32_t LASTN1 = 4 * (MAXCONVERTIBLE + civil::ORIGINTOSERIAL0) + 3;  // 40438043

constexpr std::uint32_t centuryByEstimateOf(std::uint32_t n1) noexcept {
  const std::uint32_t estimate = ((n1 >> CENTURYESTIMATESHIFT) * CENTURYESTIMATEMULTIPLIER) >>
                                 CENTURYESTIMATEPRODUCTSHIFT;            // [1, 276]
  const std::uint32_t remainder = n1 - estimate * DAYS400;              // [0, 2 DAYS400)
  return estimate + (remainder >= static_cast<std::uint32_t>(DAYS400) ? 1u : 0u);  // [2, 276]
}

namespace proof {
constexpr bool centuryByEstimateHolds() {
  // Every n1 of the serials is 3 modulo 4; the estimate is checked for
  // every n1 within 8 of each multiple of DAYS400 up to the last n1, and
  // at both ends.
  for (std::uint32_t k = 1; std::uint64_t{k} * DAYS400 <= LASTN1 + 8; ++k) {
    const std::uint32_t multiple = k * static_cast<std::uint32_t>(DAYS400);
    for (std::uint32_t n1 = multiple - 8; n1 <= multiple + 8; ++n1) {
      if (n1 <= LASTN1 && centuryByEstimateOf(n1) != n1 / DAYS400) return false;
    }
  }
  return centuryByEstimateOf(3) == 0 && centuryByEstimateOf(LASTN1) == LASTN1 / DAYS400;
}
}  // namespace proof
static_assert(proof::centuryByEstimateHolds());
static_assert((LASTN1 >> CENTURYESTIMATESHIFT) * CENTURYESTIMATEMULTIPLIER < (std::uint32_t{1} << 25));

constexpr std::uint32_t centuryOfN1(std::uint32_t n1) noexcept {
#if defined(__wasm_simd128__)
  return centuryByEstimateOf(n1);  // [2, 276]
#else
  return n1 / DAYS400;  // [2, 276]
#endif
}

constexpr civil::MarchCenturyDate marchCenturyDateOf(std::int32_t serial) noexcept {
  const std::uint32_t n = static_cast<std::uint32_t>(serial) + civil::ORIGINTOSERIAL0;  // [109512, 10109510]
  const std::uint32_t n1 = 4 * n + 3;                                                    // [438051, 40438043]
  const std::uint32_t century = centuryOfN1(n1);                                         // [2, 276]
  const std::uint32_t dayOfCentury = (n1 - century * DAYS400) / 4;                       // [0, 36524]
  const std::uint32_t yearOfCentury = yearOfCenturyOf(dayOfCentury);                    // [0, 99]
  const std::uint32_t n2 = 4 * dayOfCentury + 3;                                         // [3, 146099]
  const std::uint32_t dayOfYear = (n2 - yearOfCentury * DAYS4) / 4;                      // [0, 365], 0 = March 1
  return civil::MarchCenturyDate{
      civil::MarchDate{civil::YEARSPERCENTURY * century + yearOfCentury, dayOfYear}, century, yearOfCentury};
}

// The computational year, month (3 = March .. 14 = February) and day of a
// serial in 1 .. MAXCONVERTIBLE, the day as the distance from the month's
// start (civil::marchMonthStart), which needs no division.
constexpr dateadd::MarchYearMonthDay marchYearMonthDayOf(std::int32_t serial) noexcept {
  const civil::MarchDate date = marchCenturyDateOf(serial).date;
  const std::uint32_t month = civil::marchMonthWord(date.dayOfYear) >> civil::MONTHSHIFT;  // [3, 14]
  return dateadd::MarchYearMonthDay{date.year, month, date.dayOfYear - civil::marchMonthStart(month) + 1};
}

// The date of a serial in 1 .. MAXCONVERTIBLE (civil::fromSerial).
constexpr CivilDate dateOf(std::int32_t serial) noexcept {
  const dateadd::MarchYearMonthDay march = marchYearMonthDayOf(serial);
  const std::uint32_t janFeb = march.month > DECEMBER ? 1u : 0u;  // [0, 1]
  return CivilDate{civil::ORIGINYEAR + static_cast<std::int32_t>(march.year + janFeb),       // [1899, 29279]
                   static_cast<std::int32_t>(march.month - MONTHSPERYEAR * janFeb),           // [1, 12]
                   static_cast<std::int32_t>(march.day)};                                     // [1, 31]
}

// The day of year, 1 .. 366, of a serial in 1 .. MAXCONVERTIBLE
// (yearday::dayOfYear, on the date above).
constexpr std::int32_t dayOfYearOf(std::int32_t serial) noexcept {
  const civil::MarchCenturyDate split = marchCenturyDateOf(serial);
  const std::uint32_t leap = yearday::leapOfCenturySplit(split.century, split.yearOfCentury);        // [0, 1]
  const std::uint32_t janFeb = split.date.dayOfYear >= civil::DAYSMARCHTODECEMBER ? 1u : 0u;        // [0, 1]
  // January 1 is day 306 of the computational year (a select, not the
  // product with the flag of yearday::dayOfYear, which a vector multiplies).
  const std::uint32_t fromJanuary = split.date.dayOfYear + 1 + yearday::DAYSJANUARYFEBRUARY + leap;  // [60, 426]
  const std::uint32_t ofJanFeb = split.date.dayOfYear + 1 - civil::DAYSMARCHTODECEMBER;            // [1, 60] when janFeb
  return static_cast<std::int32_t>(janFeb != 0 ? ofJanFeb : fromJanuary);                           // [1, 366]
}

// The month count of datediff::monthCount, and its quarter count.
constexpr std::uint32_t monthCountOf(std::int32_t serial) noexcept {
  const civil::MarchDate date = marchCenturyDateOf(serial).date;
  return date.year * MONTHSPERYEAR + (civil::marchMonthWord(date.dayOfYear) >> civil::MONTHSHIFT);  // [3600, 332149]
}

constexpr std::uint32_t quarterCountOf(std::int32_t serial) noexcept {
  return (monthCountOf(serial) - 1) / MONTHSPERQUARTER;  // [1199, 110716]
}

// Spot checks against the scalar code; the tests compare every serial.
constexpr bool sameAsScalar(std::int32_t serial) noexcept {
  const CivilDate lanes = dateOf(serial);
  const CivilDate scalar = civil::fromSerial(serial);
  return lanes.year == scalar.year && lanes.month == scalar.month && lanes.day == scalar.day &&
         dayOfYearOf(serial) == yearday::dayOfYear(serial) && monthCountOf(serial) == datediff::monthCount(serial);
}
static_assert(sameAsScalar(1) && sameAsScalar(60) && sameAsScalar(61) && sameAsScalar(36585));
static_assert(sameAsScalar(36891) && sameAsScalar(MAXSERIAL) && sameAsScalar(MAXCONVERTIBLE));

// LNGYEAR, LNGMONTH and LNGDAY: the part, or 0 outside 1 .. MAXCONVERTIBLE.
constexpr std::int16_t yearOf(std::int32_t serial) noexcept {
  const std::int32_t year = dateOf(convertibleOrStandIn(serial)).year;  // [1899, 29279]
  return static_cast<std::int16_t>(isConvertible(serial) ? year : 0);
}

constexpr std::int16_t monthOf(std::int32_t serial) noexcept {
  const std::int32_t month = dateOf(convertibleOrStandIn(serial)).month;  // [1, 12]
  return static_cast<std::int16_t>(isConvertible(serial) ? month : 0);
}

constexpr std::int16_t dayOf(std::int32_t serial) noexcept {
  const std::int32_t day = dateOf(convertibleOrStandIn(serial)).day;  // [1, 31]
  return static_cast<std::int16_t>(isConvertible(serial) ? day : 0);
}

// LNGDATEPART2 for one code: the part, or 0 outside 1 .. MAXSERIAL.
template <std::int16_t code>
constexpr std::int32_t partOf(std::int32_t serial) noexcept {
  const std::int32_t standIn = isInRange(serial) ? serial : STANDIN;
  std::int32_t part = 0;
  if constexpr (code == IV_YEAR) {
    part = dateOf(standIn).year;  // [1899, 9999]
  } else if constexpr (code == IV_MONTH) {
    part = dateOf(standIn).month;  // [1, 12]
  } else if constexpr (code == IV_DAY) {
    part = dateOf(standIn).day;  // [1, 31]
  } else if constexpr (code == IV_WEEKDAY) {
    part = weekdayOf(standIn);  // [1, 7]
  } else if constexpr (code == IV_DAYOFYEAR) {
    part = dayOfYearOf(standIn);  // [1, 366]
  } else if constexpr (code == IV_WEEK) {
    // yearday::weekOfYear, (D + 13 - weekday) div 7, its dividend in [7, 378].
    const std::uint32_t dividend =
        static_cast<std::uint32_t>(dayOfYearOf(standIn) - weekdayOf(standIn)) + yearday::WEEKADDEND;
    part = static_cast<std::int32_t>(div7(dividend));  // [1, 54]
  } else if constexpr (code == IV_QUARTER) {
    part = quarterOfMonth(dateOf(standIn).month);  // [1, 4]
  } else {
    static_assert(code == IV_YEAR, "partOf takes the codes IV_YEAR .. IV_QUARTER");
  }
  return isInRange(serial) ? part : 0;
}

// The days of a calendar month, 1 .. 12, of a common (leap 0) or leap
// (leap 1) year.  Apart from February the months alternate between 31
// and 30 days, starting with 31 in January, and start over with 31 in
// August: the length is 30 + the low bit of month, flipped from August
// on (month >> 3 is 1 for 8 .. 12 and 0 below).
inline constexpr std::uint32_t FEBRUARY = 2;
inline constexpr std::uint32_t SHORTMONTH = 30;
inline constexpr std::uint32_t FEBRUARYOFCOMMONYEAR = 28;

constexpr std::uint32_t monthLength(std::uint32_t month, std::uint32_t leap) noexcept {
  const std::uint32_t other = SHORTMONTH + ((month ^ (month >> 3)) & 1u);  // [30, 31]
  return month == FEBRUARY ? FEBRUARYOFCOMMONYEAR + leap : other;        // [28, 31]
}

// The formula against the lengths of the month-length table, as
// calendar/monthdays.cpp builds it.
constexpr bool monthLengthHolds() {
  constexpr std::uint32_t common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (std::uint32_t month = 1; month <= 12; ++month) {
    if (monthLength(month, 0) != common[month - 1]) return false;
    if (monthLength(month, 1) != common[month - 1] + (month == FEBRUARY ? 1u : 0u)) return false;
  }
  return true;
}
static_assert(monthLengthHolds());

// isLeapYear for a year of 0 .. SMALLYEARS, on unsigned lanes (and any
// answer for a larger one).
constexpr std::uint32_t leapOf(std::uint32_t year) noexcept {
  const bool divisibleBy25 = year - 25 * div25(year) == 0;
  return (year & (divisibleBy25 ? 15u : 3u)) == 0 ? 1u : 0u;  // [0, 1]
}

constexpr bool leapOfHolds() {
  for (std::uint32_t year = 0; year <= SMALLYEARS; ++year) {
    if (leapOf(year) != (isLeapYear(static_cast<std::int32_t>(year)) ? 1u : 0u)) return false;
  }
  return true;
}
static_assert(leapOfHolds());

// civil::serialOfMarchDate for the years 298 .. 8399, with its division
// by 100 as div100.
// century is div100(year).
constexpr std::int32_t serialOfMarchDate(std::uint32_t year, std::uint32_t century, std::uint32_t dayOfYear) noexcept {
  const std::uint32_t days = DAYS4 * year / 4 - century + century / 4 + dayOfYear;    // [109148, 3067976]
  return static_cast<std::int32_t>(days - civil::ORIGINTOSERIAL0);                    // [-363, MAXSERIAL]
}

static_assert(serialOfMarchDate(298, 2, 306) == civil::serialOfMarchDate(civil::MarchDate{298, 306}));
static_assert(serialOfMarchDate(8399, 83, 305) == civil::serialOfMarchDate(civil::MarchDate{8399, 305}));
static_assert(serialOfMarchDate(400, 4, 365) == civil::serialOfMarchDate(civil::MarchDate{400, 365}));

// Whether the February of the computational year y (that of the calendar
// year 1601 + y = 1600 + (y + 1)) has 29 days, for y in [0, 8399] with
// century = y div 100.  The calendar year is divisible by 4 when y + 1
// is; by 100 when y + 1 is, that is when y + 1 starts the next century
// (div100(y + 1) != century: one multiply-shift, where y mod 100 would
// take a product by 100 more); and then y + 1 = 100 (century + 1) is
// divisible by 400 exactly when it is divisible by 16 (100 = 4 * 25 and
// 25 is odd).  So the year is leap when y + 1 is divisible by 4, or by 16
// when it ends a century.
inline constexpr std::uint32_t BYFOURMASK = 3;
inline constexpr std::uint32_t BYSIXTEENMASK = 15;

constexpr std::uint32_t februaryLeapOf(std::uint32_t year, std::uint32_t century) noexcept {
  const std::uint32_t mask = div100(year + 1) != century ? BYSIXTEENMASK : BYFOURMASK;
  return ((year + 1) & mask) == 0 ? 1u : 0u;  // [0, 1]
}

constexpr bool februaryLeapHolds() {
  for (std::uint32_t year = 0; year <= 8399; ++year) {
    if (februaryLeapOf(year, year / civil::YEARSPERCENTURY) !=
        (isLeapYear(static_cast<std::int32_t>(civil::ORIGINYEAR + 1 + year)) ? 1u : 0u)) {
      return false;
    }
  }
  return true;
}
static_assert(februaryLeapHolds());

// LNGDATESERIAL (and DATETOLONG of a record with the same three values):
// the serial of year-month-day from 1899-12-31 to 9999-12-31, or 0.
inline constexpr std::int32_t FIRSTWHOLEYEAR = FIRSTYEAR + 1;  // 1900
//
// Always inlined, as adding.hpp says of movedByMonths.
//
// Every step is unsigned (or a conversion to int32, modulo 2^32 in
// C++20), so a date without a serial computes garbage without undefined
// behaviour, and the answer is selected from the tests alone; the ranges
// below are those of the dates that have a serial.  The dates of 1899
// take the formula too: their serials are 1 (December 31) and less, so
// "a serial of at least 1" leaves 1899-12-31 alone of them (one test in
// 32-bit lanes, not three of the 16-bit inputs).
[[gnu::always_inline]] constexpr std::int32_t serialOfParts(std::int16_t yearPart, std::int16_t monthPart,
                                                          std::int16_t dayPart) noexcept {
  const std::int32_t year = yearPart;                                          // [1899, 9999]
  const std::uint32_t month = static_cast<std::uint32_t>(std::int32_t{monthPart});  // [1, 12]
  const std::uint32_t dayLess1 = static_cast<std::uint32_t>(dayPart - 1);      // [0, 30]
  const bool yearTaken = static_cast<std::uint32_t>(year - FIRSTYEAR) <= LASTYEAR - FIRSTYEAR;
  const bool monthTaken = month - 1 < MONTHSPERYEAR;
  const std::uint32_t janFeb = month <= FEBRUARY ? 1u : 0u;                                        // [0, 1]
  const std::uint32_t marchYear = static_cast<std::uint32_t>(year - civil::ORIGINYEAR) - janFeb;  // [298, 8399]
  const std::uint32_t century = div100(marchYear);                                                // [2, 83]
  // February of the calendar year 1601 + marchYear; only February reads it.
  const std::uint32_t leap = februaryLeapOf(marchYear, century);                                  // [0, 1]
  const bool dayTaken = dayLess1 < monthLength(month, leap);
  // (Bitwise, not &&: see monthMoveStartOf in adding.hpp.)
  const bool valid = yearTaken & monthTaken & dayTaken;
  const std::uint32_t marchMonth = janFeb != 0 ? month + MONTHSPERYEAR : month;                  // [3, 14]
  const std::int32_t serial =
      serialOfMarchDate(marchYear, century, civil::marchMonthStart(marchMonth) + dayLess1);        // [-363, MAXSERIAL]
  return valid && serial >= 1 ? serial : 0;
}

static_assert(serialOfParts(1899, 12, 31) == 1 && serialOfParts(2000, 2, 29) == 36585);
static_assert(serialOfParts(9999, 12, 31) == MAXSERIAL && serialOfParts(1900, 3, 1) == 61);
static_assert(serialOfParts(1899, 12, 30) == 0 && serialOfParts(1899, 1, 1) == 0 && serialOfParts(1899, 2, 29) == 0);
static_assert(serialOfParts(1900, 2, 29) == 0 && serialOfParts(2100, 2, 29) == 0 && serialOfParts(2400, 2, 29) > 0);

}  // namespace columns
}  // namespace mirval16
