// The rule of LNGDATEADD2: a serial moved by a signed number of days,
// weeks, months, quarters or years.
//
// Every sum is taken exactly, in 64 bits, so that no number can wrap a
// count round into a wrong date: a move that leaves 1 .. MAXSERIAL, or the
// years 1899 .. 9999, gives 0 however large it is.
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/conversions.hpp"
#include "calendar/monthdays.hpp"
#include "interval/units.hpp"
#include "mirval16.h"

namespace mirval16 {
namespace dateadd {

// The day family: the serial plus a number of days, or 0 when the sum lies
// outside 0 .. MAXSERIAL (and 0 itself means no date).  The start serial is
// not tested, only the sum.
constexpr std::int32_t addDays(std::int32_t serial, std::int64_t days) noexcept {
  const std::int64_t sum = std::int64_t{serial} + days;  // [-2^31 - 7 * 2^31, 2^31 - 1 + 7 * (2^31 - 1)]
  return sum >= 0 && sum <= MAXSERIAL ? static_cast<std::int32_t>(sum) : 0;
}

// The calendar family works on the computational dates of civil.hpp,
// whose years begin on March 1 and whose months run from 3 = March to
// 14 = February of the calendar year after.  Months are counted as
// 12 year + (month - 3), 0 being March 1600; moving a date by a number of
// months moves this count, and the year and month read back from it are
// those that adding the number to the calendar month and stepping 12
// months at a time until the month is 1 .. 12 gives.
inline constexpr std::uint32_t MARCH = 3;            // the first computational month
inline constexpr std::uint32_t LASTMARCHMONTH = 14;  // February, the last

// The months of the years 1899 .. 9999 run from January 1899 (month 13 of
// the computational year 298) to December 9999 (month 12 of the year
// 8399).
inline constexpr std::int64_t FIRSTMONTHCOUNT = 298 * std::int64_t{MONTHSPERYEAR} + 13 - MARCH;
inline constexpr std::int64_t LASTMONTHCOUNT = 8399 * std::int64_t{MONTHSPERYEAR} + DECEMBER - MARCH;
static_assert(civil::ORIGINYEAR + 298 + 1 == FIRSTYEAR && civil::ORIGINYEAR + 8399 == LASTYEAR);

// The length of a computational month without a branch (columns of dates
// make any branch on the month a coin toss): LENGTHS holds the length
// less 28 of each month m = 3 .. 14 in its two bits 2m, 2m + 1 (3 for the
// 31-day months, 2 for the 30-day months, 0 for February), and February
// adds the leap flag.  Month 14 is the only one with bit 4 set in m + 2.
// This is MONTHDAYS of the calendar month.
inline constexpr std::uint32_t SHORTESTMONTH = 28;
inline constexpr std::uint32_t BITSPERLENGTH = 2;
inline constexpr std::uint32_t LENGTHMASK = (1u << BITSPERLENGTH) - 1;

constexpr std::uint64_t packedLengths() {
  constexpr std::uint64_t excess[MONTHSPERYEAR] = {3, 2, 3, 2, 3, 3, 2, 3, 2, 3, 3, 0};  // March .. February
  std::uint64_t packed = 0;
  for (std::uint32_t k = 0; k < MONTHSPERYEAR; ++k) {
    packed |= excess[k] << (BITSPERLENGTH * (k + MARCH));
  }
  return packed;
}
inline constexpr std::uint64_t LENGTHS = packedLengths();

constexpr std::uint32_t marchMonthLength(std::uint32_t month, std::uint32_t leap) noexcept {
  const std::uint32_t excess =
      static_cast<std::uint32_t>(LENGTHS >> (BITSPERLENGTH * month)) & LENGTHMASK;  // [0, 3]
  const std::uint32_t february = (month + 2) >> 4;                                  // [0, 1]
  return SHORTESTMONTH + excess + (leap & february);                               // [28, 31]
}

constexpr bool marchMonthLengthHolds() {
  constexpr std::uint32_t lengths[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                            {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
  for (std::uint32_t leap = 0; leap <= 1; ++leap) {
    for (std::uint32_t month = MARCH; month <= LASTMARCHMONTH; ++month) {
      const std::uint32_t calendar = month > DECEMBER ? month - MONTHSPERYEAR : month;
      if (marchMonthLength(month, leap) != lengths[leap][calendar - 1]) return false;
    }
  }
  return true;
}
static_assert(marchMonthLengthHolds());

// The serial of the day of the computational year y and month m that the
// calendar family reaches, with the day cut back to the length of the
// month (the clamp), or 0 for a day of 1899 other than December 31 - the
// one date of 1899 with a serial.  y and m lie in the years 1899 .. 9999.
inline std::int32_t serialOfReachedDay(std::uint32_t year, std::uint32_t month,
                                       std::uint32_t day) noexcept {
  // Only the days 29 .. 31 can lie beyond the month reached, and they are
  // few in any column of dates; the common case skips the clamp.  The leap
  // flag decides February only, and the February of the computational year
  // y lies in the calendar year 1601 + y, whose flag is that of y + 1 (1600
  // is divisible by 400).
  std::uint32_t clamped = day;  // [1, 31]
  if (day > SHORTESTMONTH) [[unlikely]] {
    const std::uint32_t length = marchMonthLength(month, leapFlag(year + 1));  // [28, 31]
    clamped = day > length ? length : day;
  }
  const std::int32_t serial = civil::serialOfMarchDate(
      civil::MarchDate{year, civil::marchMonthStart(month) + clamped - 1});  // [-363, MAXSERIAL]
  return serial >= 1 ? serial : 0;
}

// The computational year, month and day of a serial that converts.
struct MarchYearMonthDay {
  std::uint32_t year;   // [299, 27678]
  std::uint32_t month;  // [3, 14]
  std::uint32_t day;    // [1, 31]
};

constexpr MarchYearMonthDay marchYearMonthDayOf(std::int32_t serial) noexcept {
  const civil::MarchDate date = civil::marchDateOf(serial);
  const std::uint32_t word = civil::marchMonthWord(date.dayOfYear);                   // [197913, 979378]
  return MarchYearMonthDay{
      date.year,
      word >> civil::MONTHSHIFT,                                                       // [3, 14]
      (word & civil::MONTHMASK) / civil::MONTHMULTIPLIER + 1,                          // [1, 31]
  };
}

// The calendar family with months: the month count of the start date moves
// by the number, exactly in 64 bits.  Outside the months of the years
// 1899 .. 9999 the answer is 0; within them the count is non-negative and
// fits 32 bits, and its year and month are the quotient and remainder of a
// division by 12.  A start serial that does not convert gives 0.
inline std::int32_t addMonths(std::int32_t serial, std::int64_t months) noexcept {
  if (!isConvertible(serial)) {
    return 0;
  }
  const MarchYearMonthDay start = marchYearMonthDayOf(serial);
  // months in [-3 * 2^31, 3 * (2^31 - 1)]
  const std::int64_t count = std::int64_t{start.year} * MONTHSPERYEAR + (start.month - MARCH) +
                             months;  // [3597 - 3 * 2^31, 332146 + 3 * (2^31 - 1)]
  if (count < FIRSTMONTHCOUNT || count > LASTMONTHCOUNT) {
    return 0;
  }
  const std::uint32_t inRange = static_cast<std::uint32_t>(count);                    // [3586, 100797]
  const std::uint32_t year = inRange / MONTHSPERYEAR;                                 // [298, 8399]
  const std::uint32_t reached = inRange - year * MONTHSPERYEAR + MARCH;               // [3, 14]
  return serialOfReachedDay(year, reached, start.day);
}

// The calendar family with years: the year moves by the number, exactly in
// 64 bits, and the month stays.  Outside the years 1899 .. 9999 the answer
// is 0.  A start serial that does not convert gives 0.
inline std::int32_t addYears(std::int32_t serial, std::int32_t years) noexcept {
  if (!isConvertible(serial)) {
    return 0;
  }
  const MarchYearMonthDay start = marchYearMonthDayOf(serial);
  const std::int64_t year = std::int64_t{start.year} + years;  // [299 - 2^31, 27678 + 2^31 - 1]
  const std::int64_t count = year * MONTHSPERYEAR + (start.month - MARCH);
  if (count < FIRSTMONTHCOUNT || count > LASTMONTHCOUNT) {
    return 0;
  }
  return serialOfReachedDay(static_cast<std::uint32_t>(year), start.month, start.day);
}

}  // namespace dateadd

// LNGDATEADD2 for any code: IV_NONE and every value outside 1 .. 7 give 0.
inline std::int32_t dateAdd(std::int16_t code, std::int32_t number, std::int32_t serial) noexcept {
  ensureMonthDays();
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
      return dateadd::addDays(serial, number);
    case IV_WEEK:
      return dateadd::addDays(serial, std::int64_t{number} * DAYSPERWEEK);
    case IV_MONTH:
      return dateadd::addMonths(serial, number);
    case IV_QUARTER:
      return dateadd::addMonths(serial, std::int64_t{number} * MONTHSPERQUARTER);
    case IV_YEAR:
      return dateadd::addYears(serial, number);
    default:
      return 0;
  }
}

}  // namespace mirval16
