// The two conversions as the other subsystems call them: inline, after
// their own ensureMonthDays(), with the record passed by reference.
#pragma once

#include <atomic>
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
  // Each range as one unsigned comparison: a value below the lower bound
  // wraps around to a large unsigned one.
  if (static_cast<std::uint32_t>(year - (FIRSTYEAR + 1)) > LASTYEAR - (FIRSTYEAR + 1) ||
      static_cast<std::uint32_t>(month - 1) >= DECEMBER) [[unlikely]] {
    return year == FIRSTYEAR && month == DECEMBER && day == LASTDAYOFYEAR ? 1 : 0;
  }
  // The day must lie within MONTHDAYS(month, L), L the leap flag of the
  // year.  The two columns of the table differ only where a leap year has
  // one day more, so the test splits into "within the leap column" and,
  // only for the day beyond the common column (29 February, about one date
  // in 1461), "and the year is a leap year".  The leap rule is thus asked
  // only in that rare case, and the branches predict well for dates in any
  // order.
  if (static_cast<std::uint32_t>(day - 1) >= static_cast<std::uint32_t>(monthDays(month, 1))) {
    return 0;
  }
  if (day > monthDays(month, 0) && !isLeapYear(year)) [[unlikely]] {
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
  if (!isConvertible(serial)) [[unlikely]] {
    date.WEEKDAY = static_cast<std::int16_t>(SERIALWEEKDAY(serial));
    return false;
  }
  // Four stores of 2 bytes each, kept apart.  Merged into one 8-byte store
  // (as the compiler would otherwise do), every field would wait for the
  // last one computed, and a caller that reads a field of 2 bytes straight
  // back would wait for the merge; the fences are for the compiler only and
  // emit no instruction.
  date.WEEKDAY = static_cast<std::int16_t>(convertibleWeekday(serial));  // [1, 7]
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const CivilDate civil = civil::fromSerial(serial);
  date.YEAR = static_cast<std::int16_t>(civil.year);    // [1899, 29279]
  std::atomic_signal_fence(std::memory_order_seq_cst);
  date.MONTH = static_cast<std::int16_t>(civil.month);  // [1, 12]
  std::atomic_signal_fence(std::memory_order_seq_cst);
  date.DAY = static_cast<std::int16_t>(civil.day);      // [1, 31]
  return true;
}

}  // namespace mirval16
