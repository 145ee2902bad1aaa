// The element rules of the x86-64 baseline, one element at a time.
//
// SSE2, all that every x86-64 has, lacks a 32-bit multiplication of four
// lanes (pmulld came with SSE4.1) and unsigned comparisons, which the
// vector rules use throughout: vectorised for SSE2, or run one element at
// a time, they are slower than the exports' own scalar code, whose 64-bit
// products and predictable branches suit a scalar core.  So the baseline
// of x86-64 runs the exports' rules inline, element by element (no call,
// no interval switch per element, no look at the month-length table);
// the rules that SSE2 runs well (days added and counted, weekdays) stay
// those of the vector paths.  Every rule gives the same answers as its
// vector twin, and both the exports' (tests/columns).
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/conversions.hpp"
#include "calendar/weekday.hpp"
#include "columns/adding.hpp"
#include "columns/counting.hpp"
#include "columns/parts.hpp"
#include "interval/dateadd.hpp"
#include "interval/datediff.hpp"
#include "interval/units.hpp"
#include "interval/yearday.hpp"

namespace mirval16 {
namespace columns {
namespace scalar {

using columns::calendarWeeksBetween;
using columns::dayMoveOf;
using columns::daysBetween;
using columns::monthMoveOf;
using columns::movedByDays;
using columns::wholeWeeksBetween;

inline std::int16_t yearOf(std::int32_t serial) noexcept {
  return static_cast<std::int16_t>(isConvertible(serial) ? civil::fromSerial(serial).year : 0);
}

inline std::int16_t monthOf(std::int32_t serial) noexcept {
  return static_cast<std::int16_t>(isConvertible(serial) ? civil::fromSerial(serial).month : 0);
}

inline std::int16_t dayOf(std::int32_t serial) noexcept {
  return static_cast<std::int16_t>(isConvertible(serial) ? civil::fromSerial(serial).day : 0);
}

// datePart (interval/datepart.hpp) for one code.
template <std::int16_t code>
inline std::int32_t partOf(std::int32_t serial) noexcept {
  if (!isInRange(serial)) {
    return 0;
  }
  if constexpr (code == IV_YEAR) {
    return civil::fromSerial(serial).year;
  } else if constexpr (code == IV_MONTH) {
    return civil::fromSerial(serial).month;
  } else if constexpr (code == IV_DAY) {
    return civil::fromSerial(serial).day;
  } else if constexpr (code == IV_WEEKDAY) {
    return convertibleWeekday(serial);
  } else if constexpr (code == IV_DAYOFYEAR) {
    return yearday::dayOfYear(serial);
  } else if constexpr (code == IV_WEEK) {
    return yearday::weekOfYear(yearday::dayOfYear(serial), convertibleWeekday(serial));
  } else {
    static_assert(code == IV_QUARTER, "partOf takes the codes IV_YEAR .. IV_QUARTER");
    return quarterOfMonth(civil::fromSerial(serial).month);
  }
}

// serialOfDate (calendar/conversions.hpp) with the month lengths of
// monthLength: the same tests in the same order.
inline std::int32_t serialOfParts(std::int16_t yearPart, std::int16_t monthPart, std::int16_t dayPart) noexcept {
  const std::int32_t year = yearPart;
  const std::int32_t month = monthPart;
  const std::int32_t day = dayPart;
  if (static_cast<std::uint32_t>(year - FIRSTWHOLEYEAR) > LASTYEAR - FIRSTWHOLEYEAR ||
      static_cast<std::uint32_t>(month - 1) >= MONTHSPERYEAR) {
    return year == FIRSTYEAR && month == DECEMBER && day == LASTDAYOFYEAR ? 1 : 0;
  }
  const std::uint32_t monthNumber = static_cast<std::uint32_t>(month);  // [1, 12]
  if (static_cast<std::uint32_t>(day - 1) >= monthLength(monthNumber, 1)) {
    return 0;
  }
  if (static_cast<std::uint32_t>(day) > monthLength(monthNumber, 0) && !isLeapYear(year)) {
    return 0;
  }
  return civil::toSerial(year, month, day);
}

// dateadd::addMonths with the clamp of monthLength, on a Move.
inline std::int32_t movedByMonths(std::int32_t serial, Move move) noexcept {
  if (!isConvertible(serial)) {
    return 0;
  }
  const dateadd::MarchYearMonthDay start = dateadd::marchYearMonthDayOf(serial);
  const std::int32_t count = static_cast<std::int32_t>(start.year * MONTHSPERYEAR + start.month -
                                                       dateadd::MARCH);  // [3597, 332146]
  if (!takes(move, count)) {
    return 0;
  }
  const std::uint32_t reachedCount = static_cast<std::uint32_t>(count) + move.shift;  // [3586, 100797]
  const std::uint32_t year = reachedCount / MONTHSPERYEAR;                           // [298, 8399]
  const std::uint32_t month = reachedCount - year * MONTHSPERYEAR + dateadd::MARCH;  // [3, 14]
  std::uint32_t day = start.day;                                                     // [1, 31]
  if (day > dateadd::SHORTESTMONTH) {
    const std::uint32_t janFeb = month > DECEMBER ? 1u : 0u;
    const std::uint32_t length =
        monthLength(month - MONTHSPERYEAR * janFeb, leapOf(civil::ORIGINYEAR + year + janFeb));  // [28, 31]
    day = day > length ? length : day;
  }
  const std::int32_t reached =
      civil::serialOfMarchDate(civil::MarchDate{year, civil::marchMonthStart(month) + day - 1});  // [-363, MAXSERIAL]
  return reached >= 1 ? reached : 0;
}

inline std::int32_t monthsBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  if (!isConvertible(serial1) || !isConvertible(serial2)) return 0;
  return static_cast<std::int32_t>(datediff::monthCount(serial2)) -
         static_cast<std::int32_t>(datediff::monthCount(serial1));
}

inline std::int32_t quartersBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  if (!isConvertible(serial1) || !isConvertible(serial2)) return 0;
  return static_cast<std::int32_t>(datediff::quarterCount(serial2)) -
         static_cast<std::int32_t>(datediff::quarterCount(serial1));
}

inline std::int32_t yearsBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  if (!isConvertible(serial1) || !isConvertible(serial2)) return 0;
  return civil::fromSerial(serial2).year - civil::fromSerial(serial1).year;
}

}  // namespace scalar
}  // namespace columns
}  // namespace mirval16
