// ISLEAPYEAR: the Gregorian leap-year rule.
#pragma once

#include <cstdint>

#include "constants.hpp"

namespace mirval16 {

// A year is a leap year when it is divisible by 4 and not by 100, or when
// it is divisible by 400.  Given divisibility by 4, divisibility by 100 is
// divisibility by 25 (100 = 4 * 25) and divisibility by 400 is
// divisibility by 16 (400 = 16 * 25), so the rule becomes the cheaper
//   (y & 3) == 0 && (y % 25 != 0 || (y & 15) == 0).
// The masks test divisibility by 4 and 16 also for negative years in two's
// complement, and % by a constant is exact in sign for the test against 0.
constexpr bool isLeapYear(std::int32_t year) noexcept {
  return (year & 3) == 0 && (year % 25 != 0 || (year & 15) == 0);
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
