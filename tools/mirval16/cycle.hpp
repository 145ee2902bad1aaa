// The 400-year cycle of the Gregorian calendar, which the tool uses to
// carry dates and moves that the library's one call cannot take.
#pragma once

#include <cstdint>

namespace tool {

// Days in 400 Gregorian years: 400 * 365 + 97 leap days (100 years divisible
// by 4, less the 3 century years not divisible by 400).  The calendar
// repeats after that many days: the same month and day fall on dates
// exactly DAYS400 apart, the leap years repeat with them, and so the days
// of every month.
inline constexpr std::int64_t DAYS400 = 146097;
static_assert(DAYS400 == 400 * 365 + 100 - 4 + 1);
inline constexpr std::int64_t YEARSPERCYCLE = 400;
inline constexpr std::int64_t MONTHSPERYEAR = 12;
inline constexpr std::int64_t MONTHSPERCYCLE = YEARSPERCYCLE * MONTHSPERYEAR;
static_assert(MONTHSPERCYCLE == 4800);

// a / b rounded towards minus infinity (b > 0).
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
  return a / b - ((a % b != 0) && (a < 0) ? 1 : 0);
}
static_assert(floorDiv(-1, 400) == -1 && floorDiv(0, 400) == 0 && floorDiv(399, 400) == 0 &&
              floorDiv(-400, 400) == -1 && floorDiv(-401, 400) == -2 && floorDiv(13, 12) == 1);

}  // namespace tool
