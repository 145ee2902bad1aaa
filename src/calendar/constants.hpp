// The named constants of the calendar core.
#pragma once

#include <cstdint>

#include "mirval16.h"

namespace mirval16 {

inline constexpr std::int16_t TRUE = MIRVAL16_TRUE;
inline constexpr std::int16_t FALSE = MIRVAL16_FALSE;

// Days in 400 Gregorian years: 400 * 365 + 97 leap days (100 years
// divisible by 4, less the 3 century years not divisible by 400).
inline constexpr std::int32_t DAYS400 = 146097;
// Days in 100 years whose last year is not a leap year: 100 * 365 + 24.
inline constexpr std::int32_t DAYS100 = 36524;
// Days in 4 years of which one is a leap year: 4 * 365 + 1.
inline constexpr std::int32_t DAYS4 = 1461;

static_assert(DAYS400 == 400 * 365 + 100 - 4 + 1);
static_assert(DAYS100 == 100 * 365 + 25 - 1);
static_assert(DAYS4 == 4 * 365 + 1);
static_assert(DAYS400 == MIRVAL16_DAYS400YEARS, "mirval16.h states the days of 400 years");

// The serial of 9999-12-31, the last date of the range (checked against
// the conversion in civil.hpp).
inline constexpr std::int32_t MAXSERIAL = MIRVAL16_MAXSERIAL;

// The last serial that LONGTODATE converts: 29279-01-23.
// (civil.hpp checks it against the conversion of that date).
inline constexpr std::int32_t MAXCONVERTIBLE = 9999999;
static_assert(MAXCONVERTIBLE == MIRVAL16_MAXCONVERTIBLE, "mirval16.h states the last convertible serial");

// The years that DATETOLONG accepts; of 1899 only December 31.
inline constexpr std::int32_t FIRSTYEAR = 1899;
inline constexpr std::int32_t LASTYEAR = 9999;
static_assert(FIRSTYEAR == MIRVAL16_FIRSTYEAR && LASTYEAR == MIRVAL16_LASTYEAR,
              "mirval16.h states the years of DATETOLONG");

}  // namespace mirval16
