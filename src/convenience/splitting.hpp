// Splitting a serial into month, day and year: the rules of LNGMDYPARTS,
// LNGYEAR, LNGMONTH and LNGDAY.
#pragma once

#include <cstdint>

#include "calendar/conversions.hpp"

namespace mirval16 {

// What the rule of LONGTODATE leaves in a working record whose four fields
// start at 0: the year, month and day of a serial from 1 to
// MAXCONVERTIBLE (day 1 .. 31), and for every other serial, which it
// refuses, year, month and day 0.  WEEKDAY is never passed on.  The
// functions below run under withMonthDays(), so like LONGTODATE they build
// the month-length table on first use.
inline DATEREC splitRecord(std::int32_t serial) noexcept {
  DATEREC date{};
  dateOfSerial(serial, date);
  return date;
}

// The rule of LNGMDYPARTS.  Stores the month, then the day, then the year
// through each pointer that is not null, whether or not the serial could
// be split, and then reads the day back through dayOut: the result is TRUE
// when that value is 0 (or dayOut is null), FALSE otherwise.  The value is
// read after all three stores, so when dayOut names the same variable as
// yearOut it is the year that is tested: 36526 leaves 2000 there and gives
// FALSE, 10000000 leaves 0 and gives TRUE.
inline std::int16_t mdyPartsOfRecord(std::int32_t serial, std::int16_t* monthOut, std::int16_t* dayOut,
                                     std::int16_t* yearOut) noexcept {
  const DATEREC date = splitRecord(serial);
  if (monthOut != nullptr) {
    *monthOut = date.MONTH;  // [0, 12]
  }
  if (dayOut != nullptr) {
    *dayOut = date.DAY;  // [0, 31]
  }
  if (yearOut != nullptr) {
    *yearOut = date.YEAR;  // 0 or [1899, 29279]
  }
  const std::int16_t dayNow = dayOut != nullptr ? *dayOut : std::int16_t{0};
  return dayNow == 0 ? TRUE : FALSE;
}

inline std::int16_t mdyParts(std::int32_t serial, std::int16_t* monthOut, std::int16_t* dayOut,
                             std::int16_t* yearOut) noexcept {
  return withMonthDays<mdyPartsOfRecord>(serial, monthOut, dayOut, yearOut);
}

// LNGYEAR, LNGMONTH and LNGDAY are mdyParts into three locals of their
// own, answering the part when its result is FALSE and 0 when it is TRUE.
// With three distinct locals the result is TRUE exactly when the day is
// 0, that is exactly when the serial was refused, and then the year and
// the month are 0 too.  So in both cases the answer is the part itself as
// splitRecord leaves it, and each function computes only its own part
// (the conversion is inline, so the parts it does not return are never
// computed).
inline std::int16_t yearOfRecord(std::int32_t serial) noexcept { return splitRecord(serial).YEAR; }
inline std::int16_t monthOfRecord(std::int32_t serial) noexcept { return splitRecord(serial).MONTH; }
inline std::int16_t dayOfRecord(std::int32_t serial) noexcept { return splitRecord(serial).DAY; }

inline std::int16_t yearPart(std::int32_t serial) noexcept { return withMonthDays<yearOfRecord>(serial); }
inline std::int16_t monthPart(std::int32_t serial) noexcept { return withMonthDays<monthOfRecord>(serial); }
inline std::int16_t dayPart(std::int32_t serial) noexcept { return withMonthDays<dayOfRecord>(serial); }

}  // namespace mirval16
