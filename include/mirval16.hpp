// mirval16.hpp - the C++20 interface of MIRVAL16.
//
// A thin layer over the C interface of mirval16.h: every function calls the
// exported functions of libmirval16 (MIRVAL16.DLL) and nothing else, so its
// results are the library's, to the last edge case.  What it adds:
//
//   - enum class interval in place of the IV_ codes;
//   - std::optional where the C function answers 0 for "no answer";
//   - conversions between day serials and std::chrono::year_month_day and
//     std::chrono::sys_days.
//
// Nothing here throws or allocates; every function is noexcept.
//
//     #include <mirval16.hpp>
//     using namespace std::chrono;
//
//     auto s = mirval16::serial_of(2000y / January / 31);            // 36556
//     auto t = mirval16::add(mirval16::interval::month, 1, *s);       // 36585
//     auto d = mirval16::year_month_day_of(*t);                       // 2000-02-29
//     auto w = mirval16::part(mirval16::interval::week, 36891);       // 54
//     auto n = mirval16::serial_of(1900y / February / 29);            // nullopt
//
// The rules of the calendar (serial 1 is 1899-12-31, weekdays 1 = Sunday,
// weeks Sunday to Saturday, the day cut back to the month's length when
// adding months) are those of mirval16.h.
#ifndef MIRVAL16_HPP
#define MIRVAL16_HPP

#include <chrono>
#include <cstdint>
#include <optional>

#include "mirval16.h"

namespace mirval16 {

// A day serial: the day n days after 1899-12-30.
using day_serial = std::int32_t;

// 1899-12-31 and 9999-12-31, the range in which every function works.
inline constexpr day_serial first_serial = 1;
inline constexpr day_serial max_serial = MIRVAL16_MAXSERIAL;
// 29279-01-23, the last serial that date_of and split convert.
inline constexpr day_serial max_convertible = 9999999;

// The intervals, with the interval strings that name them in the C
// interface.  For add, weekday and day_of_year add days, as day does; for
// diff, weekday counts whole weeks of 7 days and week counts calendar weeks
// (Sundays crossed).
enum class interval : std::int16_t {
  year = IV_YEAR,              // "YYYY"
  month = IV_MONTH,            // "M"
  day = IV_DAY,                // "D"
  weekday = IV_WEEKDAY,        // "W"
  day_of_year = IV_DAYOFYEAR,  // "Y"
  week = IV_WEEK,              // "WW"
  quarter = IV_QUARTER,        // "Q"
};

// Year, month and day of a date, as LNGMDYPARTS gives them.
struct year_month_day_parts {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
  friend constexpr bool operator==(const year_month_day_parts&,
                                   const year_month_day_parts&) noexcept = default;
};

namespace detail {
constexpr std::int16_t code(interval iv) noexcept { return static_cast<std::int16_t>(iv); }

template <class T>
constexpr std::optional<T> nonzero(T value) noexcept {
  if (value == 0) {
    return std::nullopt;
  }
  return value;
}
}  // namespace detail

// --- Serials and date records (DATETOLONG, LONGTODATE, LNGDATESERIAL) ----

// The serial of a date record, or nullopt for a record that holds no date
// from 1899-12-31 to 9999-12-31.  WEEKDAY is not read.
inline std::optional<day_serial> serial_of(const DATEREC& date) noexcept {
  return detail::nonzero(DATETOLONG(&date));
}

// The serial of year, month and day, or nullopt (nothing is normalised:
// month 13 or day 32 is no date).
inline std::optional<day_serial> serial_of(std::int16_t year, std::int16_t month,
                                           std::int16_t day) noexcept {
  return detail::nonzero(LNGDATESERIAL(year, month, day));
}

// The date record (with WEEKDAY, 1 = Sunday) of serials 1 to 9999999, or
// nullopt for any other serial.
inline std::optional<DATEREC> date_of(day_serial serial) noexcept {
  DATEREC date{};
  if (LONGTODATE(serial, &date) == MIRVAL16_FALSE) {
    return std::nullopt;
  }
  return date;
}

// --- std::chrono ---------------------------------------------------------

// The serial of a calendar date, or nullopt when it lies outside
// 1899-12-31 .. 9999-12-31 or is no date (2001-02-29).  std::chrono::year
// holds -32767 .. 32767 and month and day at most 255, so each fits the
// 16-bit fields of DATEREC whole.
inline std::optional<day_serial> serial_of(std::chrono::year_month_day date) noexcept {
  const DATEREC record{static_cast<std::int16_t>(static_cast<int>(date.year())),
                       static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                       static_cast<std::int16_t>(static_cast<unsigned>(date.day())), 0};
  return serial_of(record);
}

inline std::optional<day_serial> serial_of(std::chrono::sys_days date) noexcept {
  return serial_of(std::chrono::year_month_day{date});
}

// The calendar date of serials 1 to 9999999 (29279-01-23), or nullopt.
inline std::optional<std::chrono::year_month_day> year_month_day_of(day_serial serial) noexcept {
  const std::optional<DATEREC> date = date_of(serial);
  if (!date) {
    return std::nullopt;
  }
  return std::chrono::year_month_day{std::chrono::year{date->YEAR},
                                     std::chrono::month{static_cast<unsigned>(date->MONTH)},
                                     std::chrono::day{static_cast<unsigned>(date->DAY)}};
}

inline std::optional<std::chrono::sys_days> sys_days_of(day_serial serial) noexcept {
  const std::optional<std::chrono::year_month_day> date = year_month_day_of(serial);
  if (!date) {
    return std::nullopt;
  }
  return std::chrono::sys_days{*date};
}

// The weekday of serials 1 to 9999999, or nullopt.
inline std::optional<std::chrono::weekday> weekday_of(day_serial serial) noexcept {
  const std::optional<DATEREC> date = date_of(serial);
  if (!date) {
    return std::nullopt;
  }
  // WEEKDAY is 1 = Sunday .. 7 = Saturday; std::chrono::weekday counts
  // 0 = Sunday .. 6 = Saturday.
  return std::chrono::weekday{static_cast<unsigned>(date->WEEKDAY - 1)};
}

// --- Interval arithmetic (LNGDATEADD2, LNGDATEDIFF2, LNGDATEPART2) --------

// serial moved by number intervals, or nullopt when the date reached lies
// outside 1899-12-31 .. 9999-12-31.  Months, quarters and years cut the day
// back to the month's length.
inline std::optional<day_serial> add(interval iv, std::int32_t number, day_serial serial) noexcept {
  return detail::nonzero(LNGDATEADD2(detail::code(iv), number, serial));
}

// The signed number of intervals from serial1 to serial2.  0 is both an
// answer (equal serials, or dates in one year for interval::year) and, as
// in the C API, what a count without an answer gives: a calendar count
// with a serial outside 1 .. 9999999, or a day count that does not fit 32
// bits.
inline std::int32_t diff(interval iv, day_serial serial1, day_serial serial2) noexcept {
  return LNGDATEDIFF2(detail::code(iv), serial1, serial2);
}

// One part of serial's date (year, quarter, month, day, weekday 1 = Sunday,
// day of year, week of year), or nullopt for a serial outside 1 .. 2958465.
inline std::optional<std::int32_t> part(interval iv, day_serial serial) noexcept {
  return detail::nonzero(LNGDATEPART2(detail::code(iv), serial));
}

// --- The same with interval strings (LNGDATEADD, LNGDATEDIFF, LNGDATEPART) -
// The string must end with a NUL byte.  An unknown string gives nullopt
// (diff: 0), exactly as in the C interface.

inline std::optional<day_serial> add(const char* iv, std::int32_t number,
                                     day_serial serial) noexcept {
  return detail::nonzero(LNGDATEADD(iv, number, serial));
}

inline std::int32_t diff(const char* iv, day_serial serial1, day_serial serial2) noexcept {
  return LNGDATEDIFF(iv, serial1, serial2);
}

inline std::optional<std::int32_t> part(const char* iv, day_serial serial) noexcept {
  return detail::nonzero(LNGDATEPART(iv, serial));
}

// --- Splitting a serial (LNGMDYPARTS, LNGYEAR, LNGMONTH, LNGDAY) ----------

// Year, month and day of serials 1 to 9999999, or nullopt.
inline std::optional<year_month_day_parts> split(day_serial serial) noexcept {
  year_month_day_parts parts{};
  // LNGMDYPARTS answers TRUE when the serial could NOT be split.
  if (LNGMDYPARTS(serial, &parts.month, &parts.day, &parts.year) != MIRVAL16_FALSE) {
    return std::nullopt;
  }
  return parts;
}

inline std::optional<std::int16_t> year(day_serial serial) noexcept {
  return detail::nonzero(LNGYEAR(serial));
}

inline std::optional<std::int16_t> month(day_serial serial) noexcept {
  return detail::nonzero(LNGMONTH(serial));
}

inline std::optional<std::int16_t> day(day_serial serial) noexcept {
  return detail::nonzero(LNGDAY(serial));
}

}  // namespace mirval16

#endif  // MIRVAL16_HPP
