// A literal, step-by-step model of the calendar rules, written for the
// tests only: year loops, block counts and a month walk over a table of
// month lengths, exactly as the rules are stated, with none of the
// library's arithmetic shortcuts.  The fast code is checked against it
// over whole domains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "mirval16.h"

namespace model {

inline constexpr std::int16_t TRUE = -1;
inline constexpr std::int16_t FALSE = 0;
inline constexpr std::int32_t DAYS400 = 146097;
inline constexpr std::int32_t DAYS100 = 36524;
inline constexpr std::int32_t DAYS4 = 1461;
inline constexpr std::int32_t MAXSERIAL = 2958465;
// The last serial that LONGTODATE converts.
inline constexpr std::int32_t MAXCONVERTIBLE = 9999999;

// The model states the rules' numbers itself, so that a wrong number in
// the public header fails here rather than being taken over.
static_assert(DAYS400 == MIRVAL16_DAYS400YEARS && MAXSERIAL == MIRVAL16_MAXSERIAL &&
              MAXCONVERTIBLE == MIRVAL16_MAXCONVERTIBLE && TRUE == MIRVAL16_TRUE);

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
  if (serial < 1 || serial > MAXCONVERTIBLE) return FALSE;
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

// ---------------------------------------------------------------------
// Interval arithmetic.  The working values that the 16-bit record fields
// hold in the rules are 64-bit here, and so are the sums, so that nothing
// wraps: a number beyond what the 16-bit fields could take gives the true
// answer, 0 once the year reached lies outside 1899 .. 9999.

// The front end: the string up to its NUL byte, never more than 32750
// bytes; trailing spaces off, then (LNGDATEADD only) leading spaces; small
// letters a .. z folded to capitals; the literals compared whole, in order.
inline constexpr std::size_t INTERVALWINDOW = 32750;
static_assert(INTERVALWINDOW == MIRVAL16_INTERVALBYTES);

inline std::int16_t INTERVALCODE(const std::string& trimmed) {
  std::string folded = trimmed;
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (folded == "D") return IV_DAY;
  if (folded == "M") return IV_MONTH;
  if (folded == "YYYY") return IV_YEAR;
  if (folded == "W") return IV_WEEKDAY;
  if (folded == "Y") return IV_DAYOFYEAR;
  if (folded == "WW") return IV_WEEK;
  if (folded == "Q") return IV_QUARTER;
  return IV_NONE;
}

inline std::int16_t frontEndCode(const char* interval, bool trimLeading) {
  if (interval == nullptr) return IV_NONE;
  std::string text;
  for (std::size_t i = 0; i < INTERVALWINDOW && interval[i] != '\0'; ++i) text += interval[i];
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (trimLeading) {
    std::size_t k = 0;
    while (k < text.size() && text[k] == ' ') ++k;
    text.erase(0, k);
  }
  return INTERVALCODE(text);
}

inline std::int32_t LNGDATEADD2(std::int16_t code, std::int32_t number, std::int32_t serial) {
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
    case IV_WEEK: {
      const std::int64_t days = code == IV_WEEK ? 7 * std::int64_t{number} : number;
      const std::int64_t t = serial + days;
      if (t < 0 || t > MAXSERIAL) return 0;
      return static_cast<std::int32_t>(t);
    }
    case IV_MONTH:
    case IV_QUARTER:
    case IV_YEAR: {
      DATEREC date{};
      LONGTODATE(serial, date);  // a rejected serial leaves the record cleared
      std::int64_t YEAR = date.YEAR;
      std::int64_t MONTH = date.MONTH;
      std::int64_t DAY = date.DAY;
      if (code == IV_MONTH) MONTH += number;
      if (code == IV_QUARTER) MONTH += 3 * std::int64_t{number};
      if (code == IV_YEAR) YEAR += number;
      if (code != IV_YEAR) {
        // The first loop only raises the year and leaves the month in
        // 1 .. 12, so that the second does not run after it; once the year
        // has left 1899 .. 9999 in the direction of its loop, the range
        // test below rejects it whatever else happens, and the loop may
        // stop there.
        while (MONTH > 12) {
          YEAR += 1;
          MONTH -= 12;
          if (YEAR > 9999) return 0;
        }
        while (MONTH < 1) {
          YEAR -= 1;
          MONTH += 12;
          if (YEAR < 1899) return 0;
        }
      }
      if (YEAR > 9999 || YEAR < 1899) return 0;
      const int L = ISLEAPYEAR(static_cast<std::int32_t>(YEAR)) ? 1 : 0;
      if (DAY > MONTHDAYS[MONTH][L]) DAY = MONTHDAYS[MONTH][L];
      const DATEREC reached{static_cast<std::int16_t>(YEAR), static_cast<std::int16_t>(MONTH),
                            static_cast<std::int16_t>(DAY), date.WEEKDAY};
      return DATETOLONG(reached);
    }
    default:
      return 0;
  }
}

inline std::int32_t LNGDATEDIFF2(std::int16_t code, std::int32_t serial1, std::int32_t serial2) {
  std::int64_t A = serial1;
  std::int64_t B = serial2;
  std::int64_t sign = 1;
  if (serial1 > serial2) {
    A = serial2;
    B = serial1;
    sign = -1;
  }
  std::int64_t count = 0;
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      count = B - A;
      break;
    case IV_WEEKDAY:
      count = (B - A) / 7;
      break;
    case IV_WEEK: {
      const std::int64_t wa = SERIALWEEKDAY(static_cast<std::int32_t>(A));
      const std::int64_t wb = SERIALWEEKDAY(static_cast<std::int32_t>(B));
      const std::int64_t startOfA = A - (wa - 1);
      const std::int64_t endOfB = B + (7 - wb);
      count = (endOfB - startOfA) / 7;
      break;
    }
    case IV_YEAR:
    case IV_QUARTER:
    case IV_MONTH: {
      DATEREC a{};
      DATEREC b{};
      // A serial that LONGTODATE rejects has no calendar count.
      if (!LONGTODATE(static_cast<std::int32_t>(A), a)) return 0;
      if (!LONGTODATE(static_cast<std::int32_t>(B), b)) return 0;
      const std::int64_t quarterA = (a.MONTH - 1) / 3 + 1;
      const std::int64_t quarterB = (b.MONTH - 1) / 3 + 1;
      if (code == IV_YEAR) count = b.YEAR - a.YEAR;
      if (code == IV_QUARTER) count = 4 * (b.YEAR - a.YEAR) + quarterB - quarterA;
      if (code == IV_MONTH) count = 12 * (b.YEAR - a.YEAR) + b.MONTH - a.MONTH;
      break;
    }
    default:
      count = 0;
  }
  const std::int64_t result = sign * count;
  // A count that does not fit 32 bits has no answer.
  if (result < std::numeric_limits<std::int32_t>::min() ||
      result > std::numeric_limits<std::int32_t>::max()) {
    return 0;
  }
  return static_cast<std::int32_t>(result);
}

inline std::int32_t LNGDATEPART2(std::int16_t code, std::int32_t serial) {
  if (serial < 1 || serial > MAXSERIAL) return 0;
  DATEREC date{};
  LONGTODATE(serial, date);
  const int L = ISLEAPYEAR(date.YEAR) ? 1 : 0;
  std::int32_t D = date.DAY;
  for (int m = 1; m < date.MONTH; ++m) D += MONTHDAYS[m][L];
  switch (code) {
    case IV_YEAR:
      return date.YEAR;
    case IV_MONTH:
      return date.MONTH;
    case IV_DAY:
      return date.DAY;
    case IV_WEEKDAY:
      return date.WEEKDAY;
    case IV_DAYOFYEAR:
      return D;
    case IV_WEEK: {
      const std::int32_t J = serial - D + 1;
      std::int32_t r = (J - 1) % 7;
      if (r < 0) r += 7;
      const std::int32_t w = r + 1;
      const std::int32_t S = J - (w - 1);
      return (serial - S) / 7 + 1;
    }
    case IV_QUARTER:
      return (date.MONTH - 1) / 3 + 1;
    default:
      return 0;
  }
}

inline std::int32_t LNGDATEADD(const char* interval, std::int32_t number, std::int32_t serial) {
  return LNGDATEADD2(frontEndCode(interval, true), number, serial);
}

inline std::int32_t LNGDATEDIFF(const char* interval, std::int32_t serial1, std::int32_t serial2) {
  return LNGDATEDIFF2(frontEndCode(interval, false), serial1, serial2);
}

inline std::int32_t LNGDATEPART(const char* interval, std::int32_t serial) {
  return LNGDATEPART2(frontEndCode(interval, false), serial);
}

}  // namespace model
