// The element rules of the adding kernels: LNGDATEADD2 without a branch
// on the element.
//
// The exports take every sum in 64 bits.  For a column moved by one
// number, the kernels take the sums in 32 bits instead, which halves the
// lanes' width: the number decides, once per call, which start values
// reach the range, and only those are added, where the sum cannot wrap.
// A column of numbers gets those bounds element by element, in 64 bits.
#pragma once

#include <cstdint>
#include <limits>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/conversions.hpp"
#include "calendar/leapyear.hpp"
#include "columns/parts.hpp"
#include "interval/dateadd.hpp"
#include "interval/units.hpp"

namespace mirval16 {
namespace columns {

// The start values that a signed number moves into [first, last]: those
// of [first - number, last - number] that are int32, [lowest, highest]
// (and none, lowest > highest, when that range holds no int32).  shift is
// the number modulo 2^32: the sum of a start value within the bounds and
// the number lies in [first, last], so their sum modulo 2^32 is the sum.
struct Move {
  std::int32_t lowest;
  std::int32_t highest;
  std::uint32_t shift;
};

// first, last in [0, 2^31 - 1] and number in [-12 * 2^31, 12 * (2^31 - 1)]:
// the differences lie within +-2^35 and fit 64 bits.
constexpr Move moveOf(std::int64_t first, std::int64_t last, std::int64_t number) noexcept {
  constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
  const std::uint32_t shift = static_cast<std::uint32_t>(static_cast<std::uint64_t>(number));
  const std::int64_t lowest = first - number < least ? least : first - number;
  const std::int64_t highest = last - number > most ? most : last - number;
  if (lowest > highest) {
    return Move{1, 0, shift};
  }
  return Move{static_cast<std::int32_t>(lowest), static_cast<std::int32_t>(highest), shift};
}

constexpr bool takes(Move move, std::int32_t start) noexcept {
  return start >= move.lowest && start <= move.highest;
}

// The day family: the serial plus a number of days, or 0 when the sum
// lies outside 0 .. MAXSERIAL (dateadd::addDays).  Any int32 may start.
constexpr Move dayMoveOf(std::int64_t days) noexcept {  // days in [-7 * 2^31, 7 * (2^31 - 1)]
  return moveOf(0, MAXSERIAL, days);
}

constexpr std::int32_t movedByDays(std::int32_t serial, Move move) noexcept {
  const std::uint32_t sum = static_cast<std::uint32_t>(serial) + move.shift;  // the sum, mod 2^32
  return takes(move, serial) ? static_cast<std::int32_t>(sum) : 0;          // [0, MAXSERIAL]
}

// The calendar family: the month count of the start date (as in
// dateadd::addMonths, 12 year + month - 3 from March 1600) moves by a
// number of months; years move it by 12 months each, which leaves the
// month as it is and moves the year by the number, as addYears does.
// The day is cut back to the length of the month reached.
constexpr Move monthMoveOf(std::int64_t months) noexcept {  // months in [-12 * 2^31, 12 * (2^31 - 1)]
  return moveOf(dateadd::FIRSTMONTHCOUNT, dateadd::LASTMONTHCOUNT, months);
}

// Always inlined: Clang, whose flatten does not reach this deep, would
// otherwise call it, compiled for the baseline, from every path.
[[gnu::always_inline]] constexpr std::int32_t movedByMonths(std::int32_t serial, Move move) noexcept {
  const dateadd::MarchYearMonthDay start = marchYearMonthDayOf(convertibleOrStandIn(serial));
  const std::int32_t count = static_cast<std::int32_t>(start.year * MONTHSPERYEAR + start.month -
                                                       dateadd::MARCH);  // [3597, 332146]
  const bool reaches = isConvertible(serial) && takes(move, count);
  // Within the bounds the count reached is that of a month of 1899 .. 9999;
  // outside them any month of the range stands in, so that every step
  // below stays within its bounds.
  const std::uint32_t reachedCount =
      reaches ? static_cast<std::uint32_t>(count) + move.shift
              : static_cast<std::uint32_t>(dateadd::LASTMONTHCOUNT);                       // [3586, 100797]
  const std::uint32_t year = div12(reachedCount);                                         // [298, 8399]
  const std::uint32_t month = reachedCount - year * MONTHSPERYEAR + dateadd::MARCH;        // [3, 14]
  // Only February (month 14, of the calendar year 1601 + year) is cut by
  // the leap year.  1601 + year is divisible by 4 when year + 1 is (1600
  // is); by 100 when the year of the century of the computational year is
  // 99, and then by 400 when the next century is divisible by 4.  The
  // century serves serialOfMarchDate too.
  const std::uint32_t century = div100(year);                                               // [2, 83]
  const std::uint32_t yearOfCentury = year - civil::YEARSPERCENTURY * century;              // [0, 99]
  // (Bitwise, not && and ||, whose short circuits would keep the loop
  // from being vectorised.)
  const std::uint32_t byFour = ((year + 1) & 3u) == 0 ? 1u : 0u;                            // [0, 1]
  const std::uint32_t notByHundred = yearOfCentury != civil::YEARSPERCENTURY - 1 ? 1u : 0u;  // [0, 1]
  const std::uint32_t byFourHundred = ((century + 1) & 3u) == 0 ? 1u : 0u;                  // [0, 1]
  const std::uint32_t leap = byFour & (notByHundred | byFourHundred);                       // [0, 1]
  const std::uint32_t janFeb = month > DECEMBER ? 1u : 0u;                                  // [0, 1]
  const std::uint32_t length = monthLength(month - MONTHSPERYEAR * janFeb, leap);            // [28, 31]
  const std::uint32_t day = start.day > length ? length : start.day;                        // [1, 31]
  const std::int32_t reached =
      serialOfMarchDate(year, century, civil::marchMonthStart(month) + day - 1);            // [-363, MAXSERIAL]
  return reaches && reached >= 1 ? reached : 0;
}

}  // namespace columns
}  // namespace mirval16
