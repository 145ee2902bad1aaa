// Counts shared by the interval functions.
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/weekday.hpp"

namespace mirval16 {

using civil::MONTHSPERYEAR;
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

}  // namespace mirval16
