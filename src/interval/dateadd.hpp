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

// The months of the years 1899 .. 9999 run from January 1899 (month 13 of
// the computational year 298) to December 9999 (month 12 of the year
// 8399).
inline constexpr std::int64_t FIRSTMONTHCOUNT = 298 * std::int64_t{MONTHSPERYEAR} + 13 - MARCH;
inline constexpr std::int64_t LASTMONTHCOUNT = 8399 * std::int64_t{MONTHSPERYEAR} + DECEMBER - MARCH;
static_assert(civil::ORIGINYEAR + 298 + 1 == FIRSTYEAR && civil::ORIGINYEAR + 8399 == LASTYEAR);

// The shortest month, February of a common year: only a day beyond it can
// lie beyond the month reached.
inline constexpr std::uint32_t SHORTESTMONTH = 28;

// The serial of the day of the computational year y and month m that the
// calendar family reaches, with the day cut back to the length of the
// month (the clamp), or 0 for a day of 1899 other than December 31 - the
// one date of 1899 with a serial.  y and m lie in the years 1899 .. 9999.
inline std::int32_t serialOfReachedDay(std::uint32_t year, std::uint32_t month,
                                       std::uint32_t day) noexcept {
  // Only the days 29 .. 31 can lie beyond the month reached, and they are
  // few in any column of dates; the common case skips the clamp.  The
  // clamp cuts the day back to MONTHDAYS of the calendar month reached,
  // with the leap flag of its calendar year: the computational year y
  // holds March .. December of the calendar year 1600 + y and January and
  // February (months 13 and 14) of 1601 + y.
  std::uint32_t clamped = day;  // [1, 31]
  if (day > SHORTESTMONTH) [[unlikely]] {
    const std::uint32_t janFeb = month > DECEMBER ? 1u : 0u;                               // [0, 1]
    const std::int32_t calendarYear = civil::ORIGINYEAR + static_cast<std::int32_t>(year + janFeb);  // [1899, 9999]
    const std::int32_t calendarMonth = static_cast<std::int32_t>(month - MONTHSPERYEAR * janFeb);    // [1, 12]
    const std::uint32_t length = static_cast<std::uint32_t>(
        monthDays(calendarMonth, isLeapYear(calendarYear) ? 1 : 0));                               // [28, 31]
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
