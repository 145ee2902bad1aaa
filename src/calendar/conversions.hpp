// The two conversions as the other subsystems call them: inline, after
// their own ensureMonthDays(), with the record passed by reference.
#pragma once

#include <cstdint>

#include "civil.hpp"
#include "constants.hpp"
#include "leapyear.hpp"
#include "monthdays.hpp"
#include "weekday.hpp"

namespace mirval16 {

inline constexpr std::int32_t DECEMBER = 12;
inline constexpr std::int32_t LASTDAYOFYEAR = 31;

// The rule of DATETOLONG on three values: the serial of year-month-day
// from 1899-12-31 to 9999-12-31, or 0.  Of 1899 only December 31 has a
// serial; the month must be 1 .. 12 and the day within its month.
inline std::int32_t serialOfDate(std::int32_t year, std::int32_t month, std::int32_t day) noexcept {
  if (year == FIRSTYEAR) {
    return month == DECEMBER && day == LASTDAYOFYEAR ? 1 : 0;
  }
  if (year < FIRSTYEAR || year > LASTYEAR || month < 1 || month > DECEMBER) {
    return 0;
  }
  const std::int32_t leap = isLeapYear(year) ? 1 : 0;
  if (day < 1 || day > monthDays(month, leap)) {
    return 0;
  }
  return civil::toSerial(year, month, day);
}

// Whether LONGTODATE converts the serial: 1 .. 9999999.
constexpr bool isConvertible(std::int32_t serial) noexcept {
  return serial >= 1 && serial <= MAXCONVERTIBLE;
}

// The rule of LONGTODATE: WEEKDAY always; YEAR, MONTH and DAY only for a
// serial that converts, and then true.
inline bool dateOfSerial(std::int32_t serial, DATEREC& date) noexcept {
  date.WEEKDAY = static_cast<std::int16_t>(SERIALWEEKDAY(serial));
  if (!isConvertible(serial)) {
    return false;
  }
  const CivilDate civil = civil::fromSerial(serial);
  date.YEAR = static_cast<std::int16_t>(civil.year);    // [1899, 29279]
  date.MONTH = static_cast<std::int16_t>(civil.month);  // [1, 12]
  date.DAY = static_cast<std::int16_t>(civil.day);      // [1, 31]
  return true;
}

}  // namespace mirval16
