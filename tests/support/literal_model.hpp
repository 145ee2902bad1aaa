// A literal, step-by-step model of the calendar rules, written for the
// tests only: year loops, block counts and a month walk over a table of
// month lengths, exactly as the rules are stated, with none of the
// library's arithmetic shortcuts.  The fast code is checked against it
// over whole domains.
#pragma once

#include <cstdint>

#include "mirval16.h"

namespace model {

inline constexpr std::int16_t TRUE = -1;
inline constexpr std::int16_t FALSE = 0;
inline constexpr std::int32_t DAYS400 = 146097;
inline constexpr std::int32_t DAYS100 = 36524;
inline constexpr std::int32_t DAYS4 = 1461;
inline constexpr std::int32_t MAXSERIAL = 2958465;

inline constexpr std::int32_t MONTHDAYS[13][2] = {
    {0, 0},   {31, 31}, {28, 29}, {31, 31}, {30, 30}, {31, 31}, {30, 30},
    {31, 31}, {31, 31}, {30, 30}, {31, 31}, {30, 30}, {31, 31},
};

inline std::int16_t ISLEAPYEAR(std::int32_t y) {
  if (y % 4 != 0) return FALSE;
  if (y % 100 != 0) return TRUE;
  if (y % 400 == 0) return TRUE;
  return FALSE;
}

// ((serial - 1) mod 7) + 1, remainder in 0 .. 6, for every int32.
inline std::int32_t SERIALWEEKDAY(std::int32_t serial) {
  std::int64_t r = (std::int64_t{serial} - 1) % 7;
  if (r < 0) r += 7;
  return static_cast<std::int32_t>(r) + 1;
}

inline std::int32_t DATETOLONG(const DATEREC& date) {
  std::int32_t s = 0;
  std::int32_t n = 0;
  if (date.YEAR == 1899) return (date.MONTH == 12 && date.DAY == 31) ? 1 : 0;
  if (date.YEAR > 9999 || date.YEAR < 1899) return 0;
  if (date.YEAR == 1900) {
    s = 1;
  } else {
    if (date.YEAR > 2000) {
      s = 36891;
      n = date.YEAR - 2000;
      while (n > 400) {
        s += DAYS400;
        n -= 400;
      }
    } else {
      s = 366;
      n = date.YEAR - 1900;
    }
    while (n > 100) {
      s += DAYS100;
      n -= 100;
    }
    const std::int32_t q = (n - 1) / 4;
    s += q * DAYS4;
    n -= 4 * q;
    s += (n - 1) * 365;
  }
  const int L = ISLEAPYEAR(date.YEAR) ? 1 : 0;
  if (date.MONTH < 1 || date.MONTH > 12) return 0;
  for (int m = 1; m < date.MONTH; ++m) s += MONTHDAYS[m][L];
  if (date.DAY < 1 || date.DAY > MONTHDAYS[date.MONTH][L]) return 0;
  return s + date.DAY;
}

// Serials outside 1 .. 9999999 are rejected: only WEEKDAY is written.
inline std::int16_t LONGTODATE(std::int32_t serial, DATEREC& date) {
  date.WEEKDAY = static_cast<std::int16_t>(SERIALWEEKDAY(serial));
  if (serial < 1 || serial > 9999999) return FALSE;
  if (serial == 1) {
    date.YEAR = 1899;
    date.MONTH = 12;
    date.DAY = 31;
    return TRUE;
  }
  std::int32_t y = 0;
  std::int32_t s = 0;
  if (serial < 367) {
    y = 1900;
    s = serial - 1;
  } else if (serial < 36892) {
    y = 1901;
    s = serial - 366;
  } else {
    const std::int32_t q = (serial - 36892) / DAYS400;
    y = 2001 + 400 * q;
    s = serial - q * DAYS400 - 36891;
    std::int32_t c = (s - 1) / DAYS100;
    if (c > 3) c = 3;
    y += 100 * c;
    s -= c * DAYS100;
  }
  const std::int32_t q = (s - 1) / DAYS4;
  y += 4 * q;
  s -= q * DAYS4;
  int steps = 0;
  while (steps < 3 && s > 365) {
    s -= 365;
    ++y;
    ++steps;
  }
  const int L = (steps == 3 && ISLEAPYEAR(y)) ? 1 : 0;
  std::int32_t m = 1;
  for (int k = 1; k <= 12; ++k) {
    if (s > MONTHDAYS[k][L]) {
      s -= MONTHDAYS[k][L];
      ++m;
    } else {
      break;
    }
  }
  date.YEAR = static_cast<std::int16_t>(y);
  date.MONTH = static_cast<std::int16_t>(m);
  date.DAY = static_cast<std::int16_t>(s);
  return TRUE;
}

}  // namespace model
