// Day of year and week of year in constant time.
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/leapyear.hpp"
#include "calendar/weekday.hpp"
#include "interval/units.hpp"

namespace mirval16 {
namespace yearday {

// The day of year D, 1 .. 366, of a serial in 1 .. MAXCONVERTIBLE, from
// its computational date (civil.hpp), whose years begin on March 1.
// For March .. December D is dayOfYear + 1 plus the days of January and
// February of the calendar year 1600 + year, 59 + L.  January and February
// are days 306 .. 365 of the computational year, whose 306 days from March
// to December are the 365 + L days of that calendar year less its 59 + L
// days of January and February; so their D is 365 + L less than the
// formula for March .. December gives.  The choice between the two is a
// product with the flag, not a branch: columns of dates mix both cases.
// No month and no day of month is needed.
//
// L comes from the century split: the calendar year 1600 + 100 c + z is a
// leap year when z is divisible by 4 and not 0, or, for z = 0, when
// 1600 + 100 c is divisible by 400, that is when c is divisible by 4.
inline constexpr std::uint32_t DAYSJANUARYFEBRUARY = 31 + 28;  // in a common year
static_assert(DAYSPERCOMMONYEAR - DAYSJANUARYFEBRUARY == civil::DAYSMARCHTODECEMBER);

constexpr std::uint32_t leapOfCenturySplit(std::uint32_t century, std::uint32_t yearOfCentury) noexcept {
  const std::uint32_t decisive = yearOfCentury == 0 ? century : yearOfCentury;
  return (decisive & static_cast<std::uint32_t>(DIVISIBLEBY4)) == 0 ? 1u : 0u;  // [0, 1]
}

constexpr bool leapOfCenturySplitHolds() {
  for (std::uint32_t year = 0; year <= 0xFFFF; ++year) {
    const std::uint32_t split = leapOfCenturySplit(year / civil::YEARSPERCENTURY, year % civil::YEARSPERCENTURY);
    if (split != (isLeapYear(civil::ORIGINYEAR + static_cast<std::int32_t>(year)) ? 1u : 0u)) return false;
  }
  return true;
}
static_assert(leapOfCenturySplitHolds());

constexpr std::int32_t dayOfYear(std::int32_t serial) noexcept {
  const civil::MarchCenturyDate split = civil::marchCenturyDateOf(serial);
  const std::uint32_t leap = leapOfCenturySplit(split.century, split.yearOfCentury);           // [0, 1]
  const std::uint32_t janFeb = split.date.dayOfYear >= civil::DAYSMARCHTODECEMBER ? 1u : 0u;  // [0, 1]
  const std::uint32_t fromJanuary = split.date.dayOfYear + 1 + DAYSJANUARYFEBRUARY + leap;    // [60, 426]
  return static_cast<std::int32_t>(fromJanuary - janFeb * (DAYSPERCOMMONYEAR + leap));        // [1, 366]
}

static_assert(dayOfYear(1) == 365 && dayOfYear(2) == 1 && dayOfYear(61) == 60);
static_assert(dayOfYear(36585) == 60 && dayOfYear(36586) == 61 && dayOfYear(36891) == 366);
static_assert(dayOfYear(73110) == 60 && dayOfYear(182682) == 60 && dayOfYear(MAXSERIAL) == 365);

// The week of year of a day with day of year D (1 .. 366) and weekday ws
// (1 = Sunday .. 7 = Saturday).  With w the weekday of January 1, the week
// is (D + w - 2) div 7 + 1: January 1 lies w - 1 days after the Sunday
// that begins week 1.  Now ws - 1 = (D - 1 + w - 1) mod 7, so D + w - 2 is
// the least number x >= D - 1 with x = ws - 1 (mod 7), and
// (x - (ws - 1)) / 7 = ceil((D - 1 - (ws - 1)) / 7) = (D - ws + 6) div 7
// (D - ws + 6 >= 0).  The week is therefore (D - ws + 6) div 7 + 1 =
// (D + 13 - ws) div 7, and w is not needed.
inline constexpr std::uint32_t WEEKADDEND = 2 * DAYSPERWEEK - 1;  // 13

constexpr std::int32_t weekOfYear(std::int32_t dayOfYear, std::int32_t weekday) noexcept {
  const std::uint32_t dividend = static_cast<std::uint32_t>(dayOfYear - weekday) + WEEKADDEND;  // [7, 378]
  return static_cast<std::int32_t>(dividend / DAYSPERWEEK);                                     // [1, 54]
}

namespace proof {

// The formula against the definition, for every weekday of January 1 and
// every day of year.
constexpr bool weekOfYearHolds() {
  const std::int32_t week = static_cast<std::int32_t>(DAYSPERWEEK);
  for (std::int32_t w = 1; w <= week; ++w) {
    for (std::int32_t d = 1; d <= 366; ++d) {
      const std::int32_t weekday = (w - 1 + d - 1) % week + 1;
      if (weekOfYear(d, weekday) != (d + w - 2) / week + 1) return false;
    }
  }
  return true;
}

}  // namespace proof

static_assert(proof::weekOfYearHolds());

}  // namespace yearday
}  // namespace mirval16
