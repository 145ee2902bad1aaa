// The work of each export done with the standard library's <chrono>, as
// inline functions: the twins of chrono_twins.cpp wrap them behind a call
// boundary, and the inline benchmarks use them directly, as the limit that
// a call boundary can approach.
//
// Serials and <chrono>: sys_days counts from 1970-01-01, which is serial
// 25569 (70 years of 365 days and 17 leap days from 1900-01-01, serial 2:
// 2 + 70 * 365 + 17 = 25569).
#pragma once

#include <chrono>
#include <cstdint>

#include "mirval16.h"

namespace chronowork {

using namespace std::chrono;

inline constexpr std::int32_t SERIALOF1970 = 25569;
static_assert(SERIALOF1970 == 2 + 70 * 365 + 17);
inline constexpr std::int32_t MAXCONVERTIBLE = MIRVAL16_MAXCONVERTIBLE;  // the last serial LONGTODATE converts
inline constexpr int FIRSTYEAR = MIRVAL16_FIRSTYEAR;
inline constexpr int LASTYEAR = MIRVAL16_LASTYEAR;
inline constexpr unsigned DAYSPERWEEK = 7;
inline constexpr unsigned MONTHSPERQUARTER = 3;
inline constexpr int QUARTERSPERYEAR = 4;
inline constexpr int MONTHSPERYEAR = 12;
inline constexpr std::int32_t WEEKSTEP = 7;  // days added by one IV_WEEK

inline sys_days daysOf(std::int32_t serial) noexcept {
  // Widened before the subtraction, which would overflow 32 bits for serials near the negative
  // limit. Serial 1 becomes day -25568, which is 1899-12-31.
  return sys_days{days{std::int64_t{serial} - SERIALOF1970}};
}

inline std::int32_t serialOf(sys_days d) noexcept {
  return static_cast<std::int32_t>(d.time_since_epoch().count()) + SERIALOF1970;
}

// 1 = Sunday .. 7 = Saturday; c_encoding() counts 0 = Sunday.
inline std::int16_t weekdayOf(sys_days d) noexcept {
  return static_cast<std::int16_t>(weekday{d}.c_encoding() + 1);
}

// Builds the date without checking it; test ok() before converting it to a serial.
inline year_month_day ymdOf(std::int16_t y, std::int16_t m, std::int16_t d) noexcept {
  return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

// Has no range test and reports success every time, so mdyParts checks the serial first. Serial
// 25569 gives 1970, 1, 1 and weekday 5, a Thursday.
inline std::int16_t longToDate(std::int32_t serial, DATEREC& date) noexcept {
  const sys_days d = daysOf(serial);
  const year_month_day ymd{d};
  date.YEAR = static_cast<std::int16_t>(static_cast<int>(ymd.year()));
  date.MONTH = static_cast<std::int16_t>(static_cast<unsigned>(ymd.month()));
  date.DAY = static_cast<std::int16_t>(static_cast<unsigned>(ymd.day()));
  date.WEEKDAY = weekdayOf(d);
  return MIRVAL16_TRUE;
}

inline std::int32_t dateToLong(std::int16_t y, std::int16_t m, std::int16_t d) noexcept {
  const year_month_day ymd = ymdOf(y, m, d);
  // sys_days would roll an impossible day into the next month (30 February 2023 into 2 March), so
  // ok() has to come first.
  return ymd.ok() ? serialOf(sys_days{ymd}) : 0;
}

// Out-of-range serials and unknown codes give 0, which no real part can equal, since each is at
// least 1.
inline std::int32_t datePart(std::int16_t code, std::int32_t serial) noexcept {
  if (serial < 1 || serial > MIRVAL16_MAXSERIAL) {
    return 0;
  }
  const sys_days d = daysOf(serial);
  const year_month_day ymd{d};
  switch (code) {
    case IV_YEAR:
      return static_cast<int>(ymd.year());
    case IV_MONTH:
      return static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
    case IV_DAY:
      return static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()));
    case IV_WEEKDAY:
      return weekdayOf(d);
    case IV_DAYOFYEAR:
      // The difference is 0 on January 1, hence the + 1; December 31 gives 365 or 366.
      return static_cast<std::int32_t>((d - sys_days{ymd.year() / January / 1}).count()) + 1;
    case IV_WEEK: {
      // Week 1 holds January 1; weeks begin on Sunday (c_encoding 0).
      const sys_days january1{ymd.year() / January / 1};
      const auto daysBefore = static_cast<unsigned>((d - january1).count());
      // Adding January 1's weekday counts from the Sunday on or before it. In 1970 January 1 is a
      // Thursday (4): January 3 gives (2 + 4) / 7 + 1 = 1, and Sunday January 4 gives (3 + 4) / 7
      // + 1 = 2.
      return static_cast<std::int32_t>((daysBefore + weekday{january1}.c_encoding()) / DAYSPERWEEK) + 1;
    }
    case IV_QUARTER:
      return static_cast<std::int32_t>((static_cast<unsigned>(ymd.month()) - 1) / MONTHSPERQUARTER) + 1;
    default:
      return 0;
  }
}

inline std::int32_t dateAdd(std::int16_t code, std::int32_t number, std::int32_t serial) noexcept {
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
    case IV_WEEK: {
      // Computed in 64 bits, since seven times a large number does not fit in 32. IV_WEEKDAY steps
      // by single days, like IV_DAY.
      const std::int64_t t = std::int64_t{serial} + (code == IV_WEEK ? WEEKSTEP : 1) * std::int64_t{number};
      // Only the sum is tested: a start outside the range is accepted if the result lands inside
      // it.
      return t < 0 || t > MIRVAL16_MAXSERIAL ? 0 : static_cast<std::int32_t>(t);
    }
    case IV_MONTH:
    case IV_QUARTER:
    case IV_YEAR: {
      // Here the start itself must be a convertible date, because the step is taken on the
      // calendar.
      if (serial < 1 || serial > MAXCONVERTIBLE) {
        return 0;
      }
      year_month_day ymd{daysOf(serial)};
      if (code == IV_YEAR) {
        ymd += years{number};
      } else {
        ymd += months{code == IV_QUARTER ? std::int64_t{MONTHSPERQUARTER} * number : number};
      }
      if (ymd.year() < year{FIRSTYEAR} || ymd.year() > year{LASTYEAR}) {
        return 0;
      }
      // Adding months or years keeps the day number, so only the day can be wrong here: 31 January
      // 2023 plus one month is 31 February, cut back to 28.
      if (!ymd.ok()) {
        ymd = ymd.year() / ymd.month() / last;  // cut the day back to the month's length
      }
      const std::int32_t s = serialOf(sys_days{ymd});
      return s < 1 ? 0 : s;  // of 1899 only December 31 (serial 1) has a serial
    }
    default:
      return 0;
  }
}

// Counts on the ordered pair and puts the sign back at the end, so swapping the serials negates
// the result. An unknown code gives 0.
inline std::int32_t dateDiff(std::int16_t code, std::int32_t serial1, std::int32_t serial2) noexcept {
  const bool forward = serial1 <= serial2;
  const std::int32_t a = forward ? serial1 : serial2;
  const std::int32_t b = forward ? serial2 : serial1;
  std::int32_t count = 0;
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      count = b - a;
      break;
    case IV_WEEKDAY:
      // Whole spans of seven days, whatever weekday they start on: 13 days give 1.
      count = (b - a) / static_cast<std::int32_t>(DAYSPERWEEK);
      break;
    case IV_WEEK: {
      // From the Sunday that begins a's week to the Saturday that ends b's.
      const auto wa = static_cast<std::int32_t>(weekday{daysOf(a)}.c_encoding());
      const auto wb = static_cast<std::int32_t>(weekday{daysOf(b)}.c_encoding());
      // The widened span is 7k + 6 days, so the division yields k, the week boundaries crossed.
      // Saturday to the next day gives (1 + 6 + 6) / 7 = 1, where IV_WEEKDAY gives 0.
      count = ((b + (6 - wb)) - (a - wa)) / static_cast<std::int32_t>(DAYSPERWEEK);
      break;
    }
    case IV_YEAR:
    case IV_QUARTER:
    case IV_MONTH: {
      const year_month_day ya{daysOf(a)};
      const year_month_day yb{daysOf(b)};
      // Days are ignored from here on: 31 December to 1 January already counts as one year, one
      // quarter and one month.
      const int years = static_cast<int>(yb.year()) - static_cast<int>(ya.year());
      const auto ma = static_cast<int>(static_cast<unsigned>(ya.month()));
      const auto mb = static_cast<int>(static_cast<unsigned>(yb.month()));
      if (code == IV_YEAR) {
        count = years;
      } else if (code == IV_MONTH) {
        count = MONTHSPERYEAR * years + mb - ma;
      } else {
        constexpr int q = static_cast<int>(MONTHSPERQUARTER);
        // Each month becomes a quarter index 0 to 3 before subtracting. December to the following
        // January is 4 + 0 - 3 = 1.
        count = QUARTERSPERYEAR * years + (mb - 1) / q - (ma - 1) / q;
      }
      break;
    }
    default:
      break;
  }
  return forward ? count : -count;
}

inline std::int16_t mdyParts(std::int32_t serial, std::int16_t* monthOut, std::int16_t* dayOut,
                             std::int16_t* yearOut) noexcept {
  // Zeroed, so a serial out of range leaves 0 in all three outputs.
  DATEREC date{};
  if (serial >= 1 && serial <= MAXCONVERTIBLE) {
    longToDate(serial, date);
  }
  *monthOut = date.MONTH;
  *dayOut = date.DAY;
  *yearOut = date.YEAR;
  // The flag means "no date", the reverse of longToDate's: a real day is never 0.
  return *dayOut == 0 ? MIRVAL16_TRUE : MIRVAL16_FALSE;
}

// LNGYEAR, LNGMONTH, LNGDAY: one field of the date, 0 where none.
inline year_month_day splitOf(std::int32_t serial, bool& ok) noexcept {
  ok = serial >= 1 && serial <= MAXCONVERTIBLE;
  // A bad serial is replaced by 1 to keep the conversion in range; callers must drop the date when
  // ok is false.
  return year_month_day{daysOf(ok ? serial : 1)};
}

inline std::int16_t yearOf(std::int32_t serial) noexcept {
  bool ok = false;
  const year_month_day ymd = splitOf(serial, ok);
  // Without this test a bad serial would return 1899, the year of the substitute.
  return ok ? static_cast<std::int16_t>(static_cast<int>(ymd.year())) : 0;
}

inline std::int16_t monthOf(std::int32_t serial) noexcept {
  bool ok = false;
  const year_month_day ymd = splitOf(serial, ok);
  return ok ? static_cast<std::int16_t>(static_cast<unsigned>(ymd.month())) : 0;
}

inline std::int16_t dayOf(std::int32_t serial) noexcept {
  bool ok = false;
  const year_month_day ymd = splitOf(serial, ok);
  return ok ? static_cast<std::int16_t>(static_cast<unsigned>(ymd.day())) : 0;
}

}  // namespace chronowork
