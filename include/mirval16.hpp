// mirval16.hpp - the C++20 interface of MIRVAL16.
//
// A thin layer over the C interface of mirval16.h: every calendar answer
// comes from the exported functions of libmirval16 (MIRVAL16.DLL), so it is
// the library's, to the last edge case.  What it adds:
//
//   - enum class interval in place of the IV_ codes;
//   - std::optional where the C function answers 0 for "no answer";
//   - conversions between day serials and the dates of std::chrono
//     (year_month_day, year_month_day_last, sys_days and local_days), and
//     add, diff and part on those dates directly;
//   - no silent narrowing of years, months, days and numbers: one that the
//     C function could not take unchanged gives nullopt, never another
//     date.  Serials are day_serial (std::int32_t), as in C.
//
// Nothing here throws or allocates; every function is noexcept.
//
//     #include <mirval16.hpp>
//     using namespace std::chrono;
//     using mirval16::interval;
//
//     auto s = mirval16::serial_of(2000y / January / 31);              // 36556
//     auto t = mirval16::add(interval::month, 1, *s);                  // 36585
//     auto d = mirval16::year_month_day_of(*t);                        // 2000-02-29
//     auto e = mirval16::add(interval::month, 1, 2000y / January / 31);  // 2000-02-29
//     auto w = mirval16::part(interval::week, 2000y / December / 31);  // 54
//     auto n = mirval16::serial_of(1900y / February / 29);             // nullopt
//
// The rules of the calendar (serial 1 is 1899-12-31, weekdays 1 = Sunday,
// weeks Sunday to Saturday, the day cut back to the month's length when
// adding months) are those of mirval16.h.
//
// The names cannot collide with std::chrono's: with both
// `using namespace std::chrono;` and `using namespace mirval16;`, `day{5}`
// is still std::chrono::day, and the day of a serial is day_of(serial).
#ifndef MIRVAL16_HPP
#define MIRVAL16_HPP

// C++20 at least (MSVC states its standard in _MSVC_LANG, not in
// __cplusplus).  Everything else is inside #else, so that an older
// compiler stops with this one message.
#if defined(_MSVC_LANG)
#define MIRVAL16_CXX_STANDARD _MSVC_LANG
#elif defined(__cplusplus)
#define MIRVAL16_CXX_STANDARD __cplusplus
#else
#define MIRVAL16_CXX_STANDARD 0L
#endif
#if MIRVAL16_CXX_STANDARD < 202002L
#error "mirval16.hpp needs C++20 (-std=c++20, or in CMake link mirval16::cxx). From C or an older C++, include mirval16.h."
#else

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "mirval16.h"

namespace mirval16 {

// A day serial: the day n days after 1899-12-30.
using day_serial = std::int32_t;

// 1899-12-31 and 9999-12-31, the range in which every function works.
inline constexpr day_serial first_serial = MIRVAL16_FIRSTSERIAL;
inline constexpr day_serial max_serial = MIRVAL16_MAXSERIAL;
// 29279-01-23, the last serial that date_of and split convert.
inline constexpr day_serial max_convertible = MIRVAL16_MAXCONVERTIBLE;
// 1970-01-01, day 0 of std::chrono::sys_days and local_days: a serial is
// the day count of sys_days plus this.
inline constexpr day_serial serial_of_1970 = 25569;

static_assert(std::chrono::sys_days{std::chrono::year{1970} / 1 / 1} -
                  std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} ==
              std::chrono::days{serial_of_1970});
static_assert(std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} -
                  std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} ==
              std::chrono::days{max_serial});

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

// The integer types that std::in_range compares exactly: every signed and
// unsigned integer type but bool and the character types.
template <class T>
concept integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                  !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                  !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// The dates of std::chrono that have a serial.
template <class T>
concept chrono_date = std::same_as<T, std::chrono::year_month_day> ||
                      std::same_as<T, std::chrono::year_month_day_last> ||
                      std::same_as<T, std::chrono::sys_days> ||
                      std::same_as<T, std::chrono::local_days>;

// What add gives for each: the same type, but a year_month_day for a
// year_month_day_last (one month after January 31 is no last day).
template <chrono_date Date>
using added_date_t =
    std::conditional_t<std::same_as<Date, std::chrono::year_month_day_last>,
                       std::chrono::year_month_day, Date>;

// The serial of the day count of sys_days or local_days (days from
// 1970-01-01, of whatever integer type the standard library counts them
// in), or nullopt when it lies outside first_serial .. max_serial.  The
// count is compared in its own type, so that no count wraps round.
template <class Count>
constexpr std::optional<day_serial> serial_of_day_count(Count count) noexcept {
  if (std::cmp_less(count, first_serial - serial_of_1970) ||
      std::cmp_greater(count, max_serial - serial_of_1970)) {
    return std::nullopt;
  }
  // count in [1 - 25569, 2958465 - 25569]
  return static_cast<day_serial>(count) + serial_of_1970;  // [1, 2958465]
}

// The day of a serial as sys_days or local_days (DayPoint), or nullopt
// for a serial outside 1 .. max_convertible.
template <class DayPoint>
constexpr std::optional<DayPoint> day_point_of(day_serial serial) noexcept {
  if (serial < first_serial || serial > max_convertible) {
    return std::nullopt;
  }
  return DayPoint{std::chrono::days{serial - serial_of_1970}};  // [-25568, 9974430]
}

}  // namespace detail

// --- Serials and date records (DATETOLONG, LONGTODATE, LNGDATESERIAL) ----

// The serial of a date record, or nullopt for a record that holds no date
// from 1899-12-31 to 9999-12-31.  WEEKDAY is not read.
inline std::optional<day_serial> serial_of(const DATEREC& date) noexcept {
  return detail::nonzero(DATETOLONG(&date));
}

// The serial of year, month and day, or nullopt (nothing is normalised:
// month 13 or day 32 is no date).  Any integer type: a value that a 16-bit
// field of DATEREC cannot hold (year 67536) is no date either, never cut
// down to one that is.
template <detail::integer Year, detail::integer Month, detail::integer Day>
inline std::optional<day_serial> serial_of(Year year_number, Month month_number,
                                           Day day_number) noexcept {
  if (!std::in_range<std::int16_t>(year_number) || !std::in_range<std::int16_t>(month_number) ||
      !std::in_range<std::int16_t>(day_number)) {
    return std::nullopt;
  }
  return detail::nonzero(LNGDATESERIAL(static_cast<std::int16_t>(year_number),
                                       static_cast<std::int16_t>(month_number),
                                       static_cast<std::int16_t>(day_number)));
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
// holds -32768 .. 32767 and month and day at most 255, so each fits the
// 16-bit fields of DATEREC whole.
inline std::optional<day_serial> serial_of(std::chrono::year_month_day date) noexcept {
  const DATEREC record{static_cast<std::int16_t>(static_cast<int>(date.year())),
                       static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                       static_cast<std::int16_t>(static_cast<unsigned>(date.day())), 0};
  return serial_of(record);
}

// The last day of a month (2000y / February / last), or nullopt as above.
inline std::optional<day_serial> serial_of(std::chrono::year_month_day_last date) noexcept {
  if (!date.ok()) {
    return std::nullopt;  // its day() would be unspecified
  }
  return serial_of(std::chrono::year_month_day{date});
}

// The serial of a day of sys_days or local_days, exactly for every one of
// them (sys_days::min() and max() included): the day count from 1970-01-01
// plus 25569, or nullopt when that lies outside 1899-12-31 .. 9999-12-31.
inline std::optional<day_serial> serial_of(std::chrono::sys_days date) noexcept {
  return detail::serial_of_day_count(date.time_since_epoch().count());
}

inline std::optional<day_serial> serial_of(std::chrono::local_days date) noexcept {
  return detail::serial_of_day_count(date.time_since_epoch().count());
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

// The day of serials 1 to 9999999 as sys_days or local_days, or nullopt.
inline std::optional<std::chrono::sys_days> sys_days_of(day_serial serial) noexcept {
  return detail::day_point_of<std::chrono::sys_days>(serial);
}

inline std::optional<std::chrono::local_days> local_days_of(day_serial serial) noexcept {
  return detail::day_point_of<std::chrono::local_days>(serial);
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
// back to the month's length.  Any integer type: a number outside 32 bits
// moves beyond the range whatever the interval, so it gives nullopt.
template <detail::integer Number>
inline std::optional<day_serial> add(interval iv, Number number, day_serial serial) noexcept {
  if (!std::in_range<std::int32_t>(number)) {
    return std::nullopt;
  }
  return detail::nonzero(LNGDATEADD2(detail::code(iv), static_cast<std::int32_t>(number), serial));
}

// The signed number of intervals from serial1 to serial2, or nullopt when
// the count has no answer: months, quarters and years with a serial
// outside 1 .. 9999999, or a day count that does not fit 32 bits.  A 0 is
// a count (equal serials, or dates in one year for interval::year), told
// from no answer by the rule of mirval16.h (mirval16_diff_answers).
//
//     diff(interval::month, 36526, 36527)   // 0: 2000-01-01 to 2000-01-02
//     diff(interval::month, 0, 36527)       // nullopt: serial 0 is no date
inline std::optional<std::int32_t> diff(interval iv, day_serial serial1, day_serial serial2) noexcept {
  const std::int32_t count = LNGDATEDIFF2(detail::code(iv), serial1, serial2);
  if (count == 0 && mirval16_diff_answers(detail::code(iv), serial1, serial2) != MIRVAL16_TRUE) {
    return std::nullopt;
  }
  return count;
}

// One part of serial's date (year, quarter, month, day, weekday 1 = Sunday,
// day of year, week of year), or nullopt for a serial outside 1 .. 2958465.
inline std::optional<std::int32_t> part(interval iv, day_serial serial) noexcept {
  return detail::nonzero(LNGDATEPART2(detail::code(iv), serial));
}

// --- The same on std::chrono dates ----------------------------------------
// A year_month_day, year_month_day_last, sys_days or local_days goes in
// through serial_of: a date outside 1899-12-31 .. 9999-12-31, or no date,
// gives nullopt.
//
//     add(interval::month, 1, 2000y / January / 31)     // 2000y / February / 29
//     add(interval::month, 1, 2000y / January / last)   // 2000y / February / 29 (a year_month_day)
//     add(interval::day, 1, sys_days{2000y / 1 / 1})    // sys_days{2000y / 1 / 2}
//     diff(interval::week, 2022y / 12 / 31, 2023y / 1 / 1)  // 1
//     part(interval::week, 2000y / 12 / 31)             // 54

// date moved by number intervals, of the type of date (a year_month_day
// for a year_month_day_last), or nullopt when the date reached lies outside
// 1899-12-31 .. 9999-12-31.
template <detail::integer Number, detail::chrono_date Date>
inline std::optional<detail::added_date_t<Date>> add(interval iv, Number number,
                                                      Date date) noexcept {
  const std::optional<day_serial> start = serial_of(date);
  if (!start) {
    return std::nullopt;
  }
  const std::optional<day_serial> reached = add(iv, number, *start);
  if (!reached) {
    return std::nullopt;
  }
  using Result = detail::added_date_t<Date>;
  if constexpr (std::same_as<Result, std::chrono::year_month_day>) {
    return year_month_day_of(*reached);
  } else {
    return detail::day_point_of<Result>(*reached);
  }
}

// The signed number of intervals from date1 to date2 (any two of the
// types above), or nullopt when either has no serial.  Between two dates
// of the range every count has an answer, 0 included.
template <detail::chrono_date Date1, detail::chrono_date Date2>
inline std::optional<std::int32_t> diff(interval iv, Date1 date1, Date2 date2) noexcept {
  const std::optional<day_serial> serial1 = serial_of(date1);
  const std::optional<day_serial> serial2 = serial_of(date2);
  if (!serial1 || !serial2) {
    return std::nullopt;
  }
  return diff(iv, *serial1, *serial2);
}

// One part of date, or nullopt when it has no serial.
template <detail::chrono_date Date>
inline std::optional<std::int32_t> part(interval iv, Date date) noexcept {
  const std::optional<day_serial> serial = serial_of(date);
  if (!serial) {
    return std::nullopt;
  }
  return part(iv, *serial);
}

// --- The same with interval strings (LNGDATEADD, LNGDATEDIFF, LNGDATEPART) -
// The string must end with a NUL byte.  An unknown string gives nullopt
// (diff: 0), exactly as in the C interface.

template <detail::integer Number>
inline std::optional<day_serial> add(const char* iv, Number number, day_serial serial) noexcept {
  if (!std::in_range<std::int32_t>(number)) {
    return std::nullopt;
  }
  return detail::nonzero(LNGDATEADD(iv, static_cast<std::int32_t>(number), serial));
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

inline std::optional<std::int16_t> year_of(day_serial serial) noexcept {
  return detail::nonzero(LNGYEAR(serial));
}

inline std::optional<std::int16_t> month_of(day_serial serial) noexcept {
  return detail::nonzero(LNGMONTH(serial));
}

inline std::optional<std::int16_t> day_of(day_serial serial) noexcept {
  return detail::nonzero(LNGDAY(serial));
}

}  // namespace mirval16

#endif  // C++20
#endif  // MIRVAL16_HPP
