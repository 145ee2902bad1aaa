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

// The rule in two steps, each run over a whole block before the next
// (lanes.hpp, mapColumnInTwoPasses): the first takes the start date apart
// and moves its month count, the second puts the date reached together.
// In one loop the two steps keep some 40 constants and intermediates
// live at once, more than the 16 vector registers of AVX2, and the
// compiler rebuilds constants in every iteration (a move to a general
// register and a broadcast each); split, each loop fits its registers.
// The steps pass one word per element:
//   bits 0 .. 16   the month count reached, [3586, 100797] < 2^17
//   bits 17 .. 21  the day of the start date, [1, 31] < 2^5
//   bit 22         1 when the date reached may have a serial
inline constexpr std::uint32_t MOVECOUNTMASK = (1u << 17) - 1;
inline constexpr std::uint32_t MOVEDAYSHIFT = 17;
inline constexpr std::uint32_t MOVEDAYMASK = 31;
inline constexpr std::uint32_t MOVEREACHESSHIFT = 22;
static_assert(dateadd::LASTMONTHCOUNT <= MOVECOUNTMASK);
static_assert((MOVEDAYMASK << MOVEDAYSHIFT) < (1u << MOVEREACHESSHIFT));

// Always inlined: Clang, whose flatten does not reach this deep, would
// otherwise call them, compiled for the baseline, from every path.
[[gnu::always_inline]] constexpr std::uint32_t monthMoveStartOf(std::int32_t serial, Move move) noexcept {
  const dateadd::MarchYearMonthDay start = marchYearMonthDayOf(convertibleOrStandIn(serial));
  const std::int32_t count = static_cast<std::int32_t>(start.year * MONTHSPERYEAR + start.month -
                                                       dateadd::MARCH);  // [3597, 332146]
  // (Bitwise, not &&, whose short circuit the compiler turns into a
  // chain of selects.)
  const bool reaches = isConvertible(serial) & takes(move, count);
  // Within the bounds the count reached is that of a month of 1899 ..
  // 9999, below 2^17, which the mask leaves as it is; outside them the
  // word carries any count, which the second step computes on in unsigned
  // lanes (no overflow) and then drops.
  const std::uint32_t reachedCount = (static_cast<std::uint32_t>(count) + move.shift) & MOVECOUNTMASK;  // [3586, 100797]
  return reachedCount | (start.day << MOVEDAYSHIFT) | ((reaches ? 1u : 0u) << MOVEREACHESSHIFT);     // < 2^23
}

// The days of the computational month m, 3 = March .. 13 = January, are
// marchMonthStart(m + 1) - marchMonthStart(m), from the one product
// 979 m; February, 14, is the one month whose length the line does not
// give (its next start would be that of the next year's March).
constexpr std::uint32_t marchMonthLength(std::uint32_t month, std::uint32_t leap) noexcept {
  const std::uint32_t slope = civil::MONTHSTARTSLOPE * month;  // [2937, 13706]
  const std::uint32_t other = (slope + civil::MONTHSTARTSLOPE - civil::MONTHSTARTOFFSET) / civil::MONTHSTARTDIVISOR -
                              (slope - civil::MONTHSTARTOFFSET) / civil::MONTHSTARTDIVISOR;  // [30, 31] for 3 .. 13
  return month == dateadd::MARCH + MONTHSPERYEAR - 1 ? FEBRUARYOFCOMMONYEAR + leap : other;   // [28, 31]
}

constexpr bool marchMonthLengthHolds() {
  for (std::uint32_t month = dateadd::MARCH; month < dateadd::MARCH + MONTHSPERYEAR; ++month) {
    const std::uint32_t calendarMonth = month > DECEMBER ? month - MONTHSPERYEAR : month;
    for (std::uint32_t leap = 0; leap <= 1; ++leap) {
      if (marchMonthLength(month, leap) != monthLength(calendarMonth, leap)) return false;
    }
  }
  return true;
}
static_assert(marchMonthLengthHolds());

[[gnu::always_inline]] constexpr std::int32_t monthMoveEndOf(std::uint32_t word) noexcept {
  const std::uint32_t reachedCount = word & MOVECOUNTMASK;                                 // [3586, 100797]
  const std::uint32_t startDay = (word >> MOVEDAYSHIFT) & MOVEDAYMASK;                     // [1, 31]
  const bool reaches = (word >> MOVEREACHESSHIFT) != 0;
  const std::uint32_t year = div12(reachedCount);                                         // [298, 8399]
  const std::uint32_t month = reachedCount - year * MONTHSPERYEAR + dateadd::MARCH;        // [3, 14]
  // The century serves the leap year and serialOfMarchDate.
  const std::uint32_t century = div100(year);                                               // [2, 83]
  const std::uint32_t length = marchMonthLength(month, februaryLeapOf(year, century));      // [28, 31]
  const std::uint32_t day = startDay > length ? length : startDay;                          // [1, 31]
  const std::int32_t reached =
      serialOfMarchDate(year, century, civil::marchMonthStart(month) + day - 1);            // [-363, MAXSERIAL]
  return reaches && reached >= 1 ? reached : 0;
}

[[gnu::always_inline]] constexpr std::int32_t movedByMonths(std::int32_t serial, Move move) noexcept {
  return monthMoveEndOf(monthMoveStartOf(serial, move));
}

}  // namespace columns
}  // namespace mirval16
