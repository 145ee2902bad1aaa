// The element rules of the difference kernels: LNGDATEDIFF2 without a
// branch on the element and, unlike the exports, in 32-bit lanes.
//
// The exports take serial2 - serial1 in 64 bits.  Its magnitude is below
// 2^32, so it is exact as an unsigned 32-bit distance with a sign apart:
// the distance is the larger serial less the smaller modulo 2^32.
#pragma once

#include <cstdint>
#include <limits>

#include "calendar/civil.hpp"
#include "calendar/conversions.hpp"
#include "calendar/weekday.hpp"
#include "columns/parts.hpp"
#include "interval/datediff.hpp"

namespace mirval16 {
namespace columns {

struct Distance {
  bool later;               // serial2 >= serial1
  std::uint32_t magnitude;  // |serial2 - serial1|, [0, 2^32 - 1]
};

constexpr Distance distanceOf(std::int32_t serial1, std::int32_t serial2) noexcept {
  const std::uint32_t first = static_cast<std::uint32_t>(serial1);
  const std::uint32_t second = static_cast<std::uint32_t>(serial2);
  const bool later = serial2 >= serial1;
  return Distance{later, later ? second - first : first - second};
}

// The distance with its sign, when it fits 32 bits.
constexpr std::int32_t signedCount(bool later, std::uint32_t magnitude) noexcept {
  // 0 - magnitude modulo 2^32 converts to -magnitude for every magnitude
  // up to 2^31 (C++20: conversion to a signed type is modulo 2^32).
  return later ? static_cast<std::int32_t>(magnitude) : static_cast<std::int32_t>(0u - magnitude);
}

// Days (and days of year): the count, or 0 when it does not fit 32 bits.
// The difference modulo 2^32 is the count when that fits; it does not
// exactly when the serials differ in sign and the difference modulo 2^32
// has the sign of serial1 (the subtraction overflowed): the classic test
// of the sign bits (H. S. Warren, Hacker's Delight, 2nd ed., 2-13).
constexpr std::int32_t daysBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  const std::uint32_t wrapped = static_cast<std::uint32_t>(serial2) - static_cast<std::uint32_t>(serial1);
  const std::uint32_t overflow = (static_cast<std::uint32_t>(serial2 ^ serial1) &
                                  (static_cast<std::uint32_t>(serial2) ^ wrapped)) >> 31;  // [0, 1]
  return overflow != 0 ? 0 : static_cast<std::int32_t>(wrapped);
}

// Whole weeks of 7 days, truncated toward zero: the magnitude divided.
constexpr std::int32_t wholeWeeksBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  const Distance distance = distanceOf(serial1, serial2);
  return signedCount(distance.later, distance.magnitude / DAYSPERWEEK);  // [-613566756, 613566756]
}

// Calendar weeks, the Sundays crossed: the difference of week indices
// (datediff::weekIndex), floor((serial - 1) / 7) up to a constant.  With
// u = serial + 2^31 in [0, 2^32 - 1] and 2^31 + 1 = 7 * 306783378 + 3,
// serial - 1 = u - 3 - 7 * 306783378, so the index is floor((u + 4) / 7)
// less a constant, and floor((u + 4) / 7) = u div 7 + (1 when u mod 7 >=
// 3): no sum that leaves 32 bits.
inline constexpr std::uint32_t SIGNBIT = 0x80000000u;
inline constexpr std::uint32_t WEEKREMAINDERCARRY = 3;
static_assert((std::uint64_t{SIGNBIT} + 1) % DAYSPERWEEK == WEEKREMAINDERCARRY);

constexpr std::int32_t weekIndexOf(std::int32_t serial) noexcept {
  const std::uint32_t u = static_cast<std::uint32_t>(serial) ^ SIGNBIT;  // serial + 2^31, [0, 2^32 - 1]
  const std::uint32_t quotient = u / DAYSPERWEEK;                          // [0, 613566756]
  const std::uint32_t remainder = u - quotient * DAYSPERWEEK;              // [0, 6]
  return static_cast<std::int32_t>(quotient + (remainder >= WEEKREMAINDERCARRY ? 1u : 0u));  // [0, 613566757]
}

static_assert(weekIndexOf(1) - weekIndexOf(0) == 1 && weekIndexOf(7) == weekIndexOf(1));
static_assert(weekIndexOf(8) - weekIndexOf(7) == 1 && weekIndexOf(-6) == weekIndexOf(0));
static_assert(weekIndexOf(std::numeric_limits<std::int32_t>::max()) - weekIndexOf(std::numeric_limits<std::int32_t>::min()) ==
              datediff::weekIndex(std::numeric_limits<std::int32_t>::max()) -
                  datediff::weekIndex(std::numeric_limits<std::int32_t>::min()));

constexpr std::int32_t calendarWeeksBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  return weekIndexOf(serial2) - weekIndexOf(serial1);  // [-613566757, 613566757]
}

// Months, quarters and years: 0 unless both serials convert.
constexpr std::int32_t monthsBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  const std::int32_t count = static_cast<std::int32_t>(monthCountOf(convertibleOrStandIn(serial2))) -
                             static_cast<std::int32_t>(monthCountOf(convertibleOrStandIn(serial1)));  // [-328549, 328549]
  return isConvertible(serial1) && isConvertible(serial2) ? count : 0;
}

constexpr std::int32_t quartersBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  const std::int32_t count = static_cast<std::int32_t>(quarterCountOf(convertibleOrStandIn(serial2))) -
                             static_cast<std::int32_t>(quarterCountOf(convertibleOrStandIn(serial1)));  // [-109517, 109517]
  return isConvertible(serial1) && isConvertible(serial2) ? count : 0;
}

constexpr std::int32_t yearsBetween(std::int32_t serial1, std::int32_t serial2) noexcept {
  const std::int32_t count = dateOf(convertibleOrStandIn(serial2)).year -
                             dateOf(convertibleOrStandIn(serial1)).year;  // [-27380, 27380]
  return isConvertible(serial1) && isConvertible(serial2) ? count : 0;
}

}  // namespace columns
}  // namespace mirval16
