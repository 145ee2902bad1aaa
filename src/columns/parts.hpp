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

// The computational date of a serial in 1 .. MAXCONVERTIBLE, as
// civil::marchCenturyDateOf gives it, with the years of a century taken
// by a division by 1461 (which the compiler turns into a multiplication
// of 32-bit lanes) instead of the scalar code's 64-bit product, which
// vector units multiply only in lanes of 64 bits: the same quotient and
// remainder (civil::proof::yearMultiplierHolds).
constexpr civil::MarchCenturyDate marchCenturyDateOf(std::int32_t serial) noexcept {
  const std::uint32_t n = static_cast<std::uint32_t>(serial) + civil::ORIGINTOSERIAL0;  // [109512, 10109510]
  const std::uint32_t n1 = 4 * n + 3;                                                    // [438051, 40438043]
  const std::uint32_t century = n1 / DAYS400;                                            // [2, 276]
  const std::uint32_t dayOfCentury = (n1 - century * DAYS400) / 4;                       // [0, 36524]
  const std::uint32_t n2 = 4 * dayOfCentury + 3;                                         // [3, 146099]
  const std::uint32_t yearOfCentury = n2 / DAYS4;                                        // [0, 99]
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
  const std::uint32_t fromJanuary = split.date.dayOfYear + 1 + yearday::DAYSJANUARYFEBRUARY + leap;  // [60, 426]
  return static_cast<std::int32_t>(fromJanuary - janFeb * (DAYSPERCOMMONYEAR + leap));               // [1, 366]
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
    part = convertibleWeekday(standIn);  // [1, 7]
  } else if constexpr (code == IV_DAYOFYEAR) {
    part = dayOfYearOf(standIn);  // [1, 366]
  } else if constexpr (code == IV_WEEK) {
    part = yearday::weekOfYear(dayOfYearOf(standIn), convertibleWeekday(standIn));  // [1, 54]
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

// isLeapYear for a year that is not negative, on unsigned lanes (whose
// remainder by 25 is cheaper than the signed one).
constexpr std::uint32_t leapOf(std::uint32_t year) noexcept {
  return (year & (year % 25 == 0 ? 15u : 3u)) == 0 ? 1u : 0u;  // [0, 1]
}

constexpr bool leapOfHolds() {
  for (std::uint32_t year = 0; year <= 30000; ++year) {
    if (leapOf(year) != (isLeapYear(static_cast<std::int32_t>(year)) ? 1u : 0u)) return false;
  }
  return true;
}
static_assert(leapOfHolds());

// The serial of a valid date from 1899-03-01 to 9999-12-31 by the
// formulas of civil.hpp, with the month start computed (marchMonthStart)
// instead of read from a table, which a vector would have to gather.
constexpr std::int32_t serialOfValidDate(std::int32_t year, std::uint32_t month, std::uint32_t day) noexcept {
  const std::uint32_t janFeb = month <= FEBRUARY ? 1u : 0u;                                      // [0, 1]
  const std::uint32_t marchYear = static_cast<std::uint32_t>(year - civil::ORIGINYEAR) - janFeb;  // [299, 8399]
  const std::uint32_t marchMonth = month + MONTHSPERYEAR * janFeb;                                // [3, 14]
  const std::uint32_t dayOfYear = civil::marchMonthStart(marchMonth) + day - 1;                   // [0, 365]
  return civil::serialOfMarchDate(civil::MarchDate{marchYear, dayOfYear});                        // [1, MAXSERIAL]
}

static_assert(serialOfValidDate(1899, 12, 31) == 1 && serialOfValidDate(2000, 2, 29) == 36585);
static_assert(serialOfValidDate(9999, 12, 31) == MAXSERIAL && serialOfValidDate(1900, 3, 1) == 61);

// LNGDATESERIAL (and DATETOLONG of a record with the same three values):
// the serial of year-month-day from 1899-12-31 to 9999-12-31, or 0.
inline constexpr std::int32_t FIRSTWHOLEYEAR = FIRSTYEAR + 1;  // 1900
inline constexpr std::uint32_t STANDINYEAR = 2000;

constexpr std::int32_t serialOfParts(std::int16_t yearPart, std::int16_t monthPart, std::int16_t dayPart) noexcept {
  const std::int32_t year = yearPart;                                   // [-32768, 32767]
  const std::uint32_t monthLess1 = static_cast<std::uint32_t>(monthPart - 1);  // each value below 1 wraps high
  const std::uint32_t dayLess1 = static_cast<std::uint32_t>(dayPart - 1);
  const bool yearTaken = static_cast<std::uint32_t>(year - FIRSTWHOLEYEAR) <= LASTYEAR - FIRSTWHOLEYEAR;
  const bool monthTaken = monthLess1 < MONTHSPERYEAR;
  const std::uint32_t month = monthTaken ? monthLess1 + 1 : 1u;                    // [1, 12]
  // Only read for a year of 1900 .. 9999 (otherwise the date is refused
  // whatever the day), so the unsigned test serves.
  const std::uint32_t leap = leapOf(static_cast<std::uint32_t>(year));               // [0, 1]
  const bool dayTaken = dayLess1 < monthLength(month, leap);
  const bool valid = yearTaken && monthTaken && dayTaken;
  // The stand-in 2000-01-01 for a date without a serial keeps every step
  // of the conversion within its range.
  const std::int32_t serial = serialOfValidDate(valid ? year : static_cast<std::int32_t>(STANDINYEAR),
                                                valid ? month : 1u, valid ? dayLess1 + 1 : 1u);  // [1, MAXSERIAL]
  const bool firstDate = year == FIRSTYEAR && monthPart == DECEMBER && dayPart == LASTDAYOFYEAR;
  return valid ? serial : (firstDate ? 1 : 0);
}

}  // namespace columns
}  // namespace mirval16
