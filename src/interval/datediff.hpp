// The rule of LNGDATEDIFF2: the signed count of days, whole weeks,
// calendar weeks, months, quarters or years from one serial to another.
//
// Every count is one that changes sign when the serials are swapped: the
// distance of the ordered pair, signed by their order.  Each is computed
// here as f(serial2) - f(serial1), for an f that never decreases (the
// serial itself, the index of its Sunday-to-Saturday week, its year ..);
// for serial1 <= serial2 that is the count from serial1 to serial2, and
// for serial1 > serial2 it is minus the count from serial2 to serial1, as
// ordering the pair first and applying the sign afterwards gives.  Whole
// weeks drop their remainder toward zero in both directions, which is
// what division truncating toward zero does.  All of it runs in 64 bits,
// so the counts are exact for every pair of int32 serials.
#pragma once

#include <cstdint>
#include <limits>

#include "calendar/civil.hpp"
#include "calendar/conversions.hpp"
#include "calendar/monthdays.hpp"
#include "calendar/weekday.hpp"
#include "interval/units.hpp"
#include "mirval16.h"

namespace mirval16 {
namespace datediff {

// A count that does not fit 32 bits has no answer.
constexpr std::int32_t fitted(std::int64_t count) noexcept {
  return count >= std::numeric_limits<std::int32_t>::min() &&
                 count <= std::numeric_limits<std::int32_t>::max()
             ? static_cast<std::int32_t>(count)
             : 0;
}

// The index of the Sunday-to-Saturday week of a serial, for every int32:
// serial 1 is a Sunday, so the week of s begins on the Sunday
// s - (SERIALWEEKDAY(s) - 1) = 1 + 7 floor((s - 1) / 7), and its index is
// floor((s - 1) / 7).  The Sundays after A up to and including B are the
// weeks begun in A's week's successors up to B's week: index(B) - index(A).
// WEEKBIAS, a multiple of 7 above 2^31 + 1, makes the dividend
// non-negative, so that unsigned division is floor division; the bias
// cancels in the difference of two indices.
inline constexpr std::int64_t WEEKBIAS = std::int64_t{DAYSPERWEEK} << 29;  // 7 * 2^29
static_assert(WEEKBIAS > (std::int64_t{1} << 31) + 1);

constexpr std::int64_t weekIndex(std::int32_t serial) noexcept {
  const std::uint64_t biased =
      static_cast<std::uint64_t>(std::int64_t{serial} - 1 + WEEKBIAS);  // [7 * 2^29 - 2^31 - 1, 7 * 2^29 + 2^31 - 2]
  return static_cast<std::int64_t>(biased / DAYSPERWEEK);              // [2^29 - 2^31 / 7 - 1, 2^29 + 2^31 / 7]
}

// The week index is the one that SERIALWEEKDAY's Sunday gives.
constexpr bool weekIndexMatchesSerialWeekday(std::int32_t serial) noexcept {
  const std::int64_t sunday = std::int64_t{serial} - (SERIALWEEKDAY(serial) - 1);
  return sunday == 1 + DAYSPERWEEK * (weekIndex(serial) - WEEKBIAS / DAYSPERWEEK);
}
static_assert(weekIndexMatchesSerialWeekday(1) && weekIndexMatchesSerialWeekday(7));
static_assert(weekIndexMatchesSerialWeekday(8) && weekIndexMatchesSerialWeekday(0));
static_assert(weekIndexMatchesSerialWeekday(-6) && weekIndexMatchesSerialWeekday(-7));
static_assert(weekIndexMatchesSerialWeekday(std::numeric_limits<std::int32_t>::min()));
static_assert(weekIndexMatchesSerialWeekday(std::numeric_limits<std::int32_t>::max()));

// The month count of a serial that converts, from its computational date
// (civil.hpp): 12 year + month with the month 3 = March .. 14 = February,
// which counts the calendar months from January 1600 less 1, since
// January and February, months 13 and 14 of the computational year y,
// are months 1 and 2 of the calendar year y + 1 and 12 y + 13 =
// 12 (y + 1) + 1.  The calendar year and month are not needed.
constexpr std::uint32_t monthCount(std::int32_t serial) noexcept {
  const civil::MarchDate date = civil::marchDateOf(serial);
  const std::uint32_t month = civil::marchMonthWord(date.dayOfYear) >> civil::MONTHSHIFT;  // [3, 14]
  return date.year * MONTHSPERYEAR + month;  // [3600, 332149]
}

// The quarter count of a serial that converts: the calendar months from
// January 1600, monthCount - 1 (each year 12 of them, so that 0 .. 2 is the
// first quarter of 1600), divided by 3.
constexpr std::uint32_t quarterCount(std::int32_t serial) noexcept {
  return (monthCount(serial) - 1) / MONTHSPERQUARTER;  // [1199, 110716]
}

static_assert(monthCount(36526) - monthCount(36525) == 1 && monthCount(36891) - monthCount(36526) == 11);
static_assert(quarterCount(36617) - quarterCount(36616) == 1 && quarterCount(36616) == quarterCount(36526));
static_assert(quarterCount(36891) - quarterCount(36526) == 3 && quarterCount(36526) - quarterCount(36525) == 1);

}  // namespace datediff

// LNGDATEDIFF2 for any code: IV_NONE and every value outside 1 .. 7 give 0.
// The calendar counts have no answer, 0, when either serial is one that
// LONGTODATE does not convert.
inline std::int32_t dateDiff(std::int16_t code, std::int32_t serial1, std::int32_t serial2) noexcept {
  ensureMonthDays();
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      return datediff::fitted(std::int64_t{serial2} - serial1);  // [-2^32 + 1, 2^32 - 1] before the fit
    case IV_WEEKDAY:
      return static_cast<std::int32_t>((std::int64_t{serial2} - serial1) / DAYSPERWEEK);  // [-613566756, 613566756]
    case IV_WEEK:
      return static_cast<std::int32_t>(datediff::weekIndex(serial2) -
                                       datediff::weekIndex(serial1));  // [-613566757, 613566757]
    case IV_YEAR:
    case IV_QUARTER:
    case IV_MONTH:
      break;
    default:
      return 0;
  }
  if (!isConvertible(serial1) || !isConvertible(serial2)) {
    return 0;
  }
  switch (code) {
    case IV_YEAR:
      return civil::fromSerial(serial2).year - civil::fromSerial(serial1).year;  // [-27380, 27380]
    case IV_QUARTER:
      return static_cast<std::int32_t>(datediff::quarterCount(serial2)) -
             static_cast<std::int32_t>(datediff::quarterCount(serial1));  // [-109517, 109517]
    default:  // IV_MONTH
      return static_cast<std::int32_t>(datediff::monthCount(serial2)) -
             static_cast<std::int32_t>(datediff::monthCount(serial1));  // [-328549, 328549]
  }
}

}  // namespace mirval16
