// Counts shared by the interval functions.
#pragma once

#include <cstdint>

#include "calendar/leapyear.hpp"

namespace mirval16 {

inline constexpr std::uint32_t DAYSPERWEEK = 7;
inline constexpr std::uint32_t MONTHSPERYEAR = 12;
inline constexpr std::uint32_t MONTHSPERQUARTER = 3;
inline constexpr std::uint32_t QUARTERSPERYEAR = 4;

static_assert(MONTHSPERQUARTER * QUARTERSPERYEAR == MONTHSPERYEAR);

// The quarter of a month: 1 .. 3 give 1, 4 .. 6 give 2, 7 .. 9 give 3 and
// 10 .. 12 give 4.
constexpr std::int32_t quarterOfMonth(std::int32_t month) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(month - 1) / MONTHSPERQUARTER) + 1;  // [1, 4]
}

static_assert(quarterOfMonth(1) == 1 && quarterOfMonth(3) == 1 && quarterOfMonth(4) == 2);
static_assert(quarterOfMonth(9) == 3 && quarterOfMonth(10) == 4 && quarterOfMonth(12) == 4);

inline constexpr std::uint32_t DAYSPERCOMMONYEAR = 365;

// The leap flag L of a year from 0 on, 1 for a leap year and 0 otherwise,
// without a branch.  A year not divisible by 25 is divisible by 100
// exactly when it is divisible by 4 and 25, so it is a leap year when
// divisible by 4; a year divisible by 25 is a leap year when divisible by
// 400 = 16 * 25, that is when divisible by 16.  So the year is a leap year
// when its low 2 bits, or for multiples of 25 its low 4 bits, are 0.
inline constexpr std::uint32_t CENTURYFACTOR = 25;  // 100 = 4 * 25
inline constexpr std::uint32_t MASK4 = 3;
inline constexpr std::uint32_t MASK16 = 15;

constexpr std::uint32_t leapFlag(std::uint32_t year) noexcept {
  const std::uint32_t mask = year % CENTURYFACTOR == 0 ? MASK16 : MASK4;  // 3 or 15
  return (year & mask) == 0 ? 1u : 0u;                                   // [0, 1]
}

namespace proof {
constexpr bool leapFlagHolds() {
  for (std::uint32_t year = 0; year <= 0xFFFF; ++year) {
    if (leapFlag(year) != (isLeapYear(static_cast<std::int32_t>(year)) ? 1u : 0u)) return false;
  }
  return true;
}
}  // namespace proof
static_assert(proof::leapFlagHolds());

}  // namespace mirval16
