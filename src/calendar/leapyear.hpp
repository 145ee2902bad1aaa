// ISLEAPYEAR: the Gregorian leap-year rule.
#pragma once

#include <cstdint>

#include "constants.hpp"

namespace mirval16 {

// A year is a leap year when it is divisible by 4 and not by 100, or when
// it is divisible by 400.  Split by divisibility by 25:
// - not divisible by 25, so not by 100: leap exactly when divisible by 4;
// - divisible by 25: divisible by 100 exactly when divisible by 4
//   (100 = 4 * 25, 4 and 25 coprime), and by 400 exactly when divisible by
//   16 (400 = 16 * 25); a year divisible by 16 is divisible by 4, so the
//   year is leap exactly when divisible by 16.
// So the rule is (y & mask) == 0 with mask 3 (divisible by 4) or 15
// (divisible by 16), chosen by y % 25: one test of divisibility, no
// branch on the answer (the compiler selects the mask without a jump, so
// years in random order cost no mispredictions).  The masks test
// divisibility by 4 and 16 also for negative years in two's complement,
// and % by a constant is exact in sign for the test against 0.
inline constexpr std::int32_t DIVISIBLEBY4 = 3;
inline constexpr std::int32_t DIVISIBLEBY16 = 15;

constexpr bool isLeapYear(std::int32_t year) noexcept {
  return (year & (year % 25 == 0 ? DIVISIBLEBY16 : DIVISIBLEBY4)) == 0;
}

static_assert(!isLeapYear(1900) && !isLeapYear(1899) && isLeapYear(1904));
static_assert(isLeapYear(2000) && !isLeapYear(2100) && isLeapYear(2400));
static_assert(!isLeapYear(9999) && isLeapYear(0) && isLeapYear(-4));
static_assert(!isLeapYear(-100) && isLeapYear(-400));
static_assert(!isLeapYear(32767) && isLeapYear(-32768));

// The procedure on a record: only YEAR is read.  TRUE or FALSE.
constexpr std::int16_t ISLEAPYEAR(const DATEREC* date) noexcept {
  return isLeapYear(date->YEAR) ? TRUE : FALSE;
}

}  // namespace mirval16
