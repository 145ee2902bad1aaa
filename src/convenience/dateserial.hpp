// The serial of a date given as three separate values, the rule of
// LNGDATESERIAL.
#pragma once

#include <cstdint>

#include "calendar/conversions.hpp"

namespace mirval16 {

// The first year whose dates go to the rule of DATETOLONG; of the year
// before it only December 31 has a serial.
inline constexpr std::int32_t FIRSTWHOLEYEAR = FIRSTYEAR + 1;  // 1900
// The serial of 1899-12-31, the one date of 1899.
inline constexpr std::int32_t FIRSTSERIAL = 1;
static_assert(civil::toSerial(FIRSTYEAR, DECEMBER, LASTDAYOFYEAR) == FIRSTSERIAL);
static_assert(FIRSTSERIAL == MIRVAL16_FIRSTSERIAL, "mirval16.h states the first serial");

// The serial of year-month-day, from 1 to MAXSERIAL, or 0; the same as
// DATETOLONG of a record holding the three values, for every input.
// Nothing is normalised: a month of 13 or a day of 32 is no date.  The
// years 1900 .. 9999 take the rule of DATETOLONG, which needs the
// month-length table and so builds it on first use; 1899 and the years
// outside are decided here as DATETOLONG decides them, without touching
// the table or its flag.
inline std::int32_t dateSerial(std::int16_t year, std::int16_t month, std::int16_t day) noexcept {
  if (year >= FIRSTWHOLEYEAR && year <= LASTYEAR) [[likely]] {
    return withMonthDays<serialOfDate>(std::int32_t{year}, std::int32_t{month}, std::int32_t{day});  // [0, MAXSERIAL]
  }
  if (year == FIRSTYEAR && month == DECEMBER && day == LASTDAYOFYEAR) {
    return FIRSTSERIAL;
  }
  return 0;
}

}  // namespace mirval16
