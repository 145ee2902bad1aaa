// Fuzz target: arbitrary int16 and int32 arguments for the conversions, the
// convenience entry points and every code-taking export, checked against
// laws that hold for every input.
// A broken law prints the values and aborts.
//
// Input: a byte stream read as little-endian fields (missing bytes are 0):
//   flags u8, code i16, serial1 i32, serial2 i32, number i32,
//   year i16, month i16, day i16, weekday i16.
// Each field is used as given and also folded into the range of dates, so
// that raw and in-range values are both exercised on every input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "law.hpp"
#include "mirval16.h"
#include "test_values.h"

namespace {

using test_values::MAXSERIAL;
using test_values::MAXCONVERTIBLE;

constexpr std::int32_t FIRSTYEAR = 1899;
constexpr std::int32_t LASTYEAR = 9999;
constexpr std::int32_t LASTCONVERTIBLEYEAR = 29279;  // the year of serial 9999999

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint32_t bytes(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t byte = at_ < size_ ? data_[at_] : 0;
      ++at_;
      value |= byte << (8 * i);
    }
    return value;
  }
  std::int16_t i16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes(2))); }
  std::int32_t i32() { return static_cast<std::int32_t>(bytes(4)); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The calendar facts the laws use, written out here from first principles
// in 64-bit arithmetic.
bool isLeap(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
std::int32_t daysIn(std::int64_t year, std::int64_t month) {
  constexpr std::int32_t LENGTHS[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : LENGTHS[month];
}
// 1 = Sunday .. 7 = Saturday; serial 1 is a Sunday.
std::int32_t weekdayOf(std::int64_t serial) {
  std::int64_t r = (serial - 1) % 7;
  if (r < 0) r += 7;
  return static_cast<std::int32_t>(r) + 1;
}

std::int32_t foldSerial(std::int32_t raw, std::int32_t last) {
  return 1 + static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) % static_cast<std::uint32_t>(last));
}

// --- DATETOLONG and LONGTODATE ----------------------------------------------

void conversionLaws(std::int32_t serial, DATEREC record) {
  // DATETOLONG: 0 or a serial of the range, the record untouched, and a
  // serial that converts back to the same year, month and day.
  const DATEREC before = record;
  const std::int32_t s = DATETOLONG(&record);
  LAW(record.YEAR == before.YEAR && record.MONTH == before.MONTH && record.DAY == before.DAY &&
          record.WEEKDAY == before.WEEKDAY,
      "DATETOLONG changed its record");
  LAW(s == 0 || (s >= 1 && s <= MAXSERIAL), "DATETOLONG(%d-%d-%d) = %d", record.YEAR, record.MONTH,
      record.DAY, s);
  const bool valid = record.YEAR >= FIRSTYEAR && record.YEAR <= LASTYEAR && record.MONTH >= 1 &&
                     record.MONTH <= 12 && record.DAY >= 1 &&
                     record.DAY <= daysIn(record.YEAR, record.MONTH) &&
                     (record.YEAR != FIRSTYEAR || (record.MONTH == 12 && record.DAY == 31));
  LAW((s != 0) == valid, "DATETOLONG(%d-%d-%d) = %d", record.YEAR, record.MONTH, record.DAY, s);
  if (s != 0) {
    DATEREC back{};
    LAW(LONGTODATE(s, &back) == MIRVAL16_TRUE && back.YEAR == record.YEAR &&
            back.MONTH == record.MONTH && back.DAY == record.DAY,
        "%d-%d-%d -> %d -> %d-%d-%d", record.YEAR, record.MONTH, record.DAY, s, back.YEAR,
        back.MONTH, back.DAY);
  }

  // LONGTODATE: always the calendar weekday; for 1 .. 9999999 a date in
  // range that converts back when it is at most MAXSERIAL, and one day
  // later for the next serial; for every other serial FALSE with the
  // other fields untouched.
  constexpr std::int16_t UNTOUCHED = -32000;
  DATEREC date{UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED};
  const std::int16_t flag = LONGTODATE(serial, &date);
  LAW(date.WEEKDAY == weekdayOf(serial), "LONGTODATE(%d) weekday %d", serial, date.WEEKDAY);
  if (serial >= 1 && serial <= MAXCONVERTIBLE) {
    LAW(flag == MIRVAL16_TRUE && date.YEAR >= FIRSTYEAR && date.YEAR <= LASTCONVERTIBLEYEAR &&
            date.MONTH >= 1 && date.MONTH <= 12 && date.DAY >= 1 &&
            date.DAY <= daysIn(date.YEAR, date.MONTH),
        "LONGTODATE(%d) = %d-%d-%d flag %d", serial, date.YEAR, date.MONTH, date.DAY, flag);
    if (serial <= MAXSERIAL) {
      LAW(DATETOLONG(&date) == serial, "LONGTODATE(%d) does not convert back", serial);
    }
    if (serial < MAXCONVERTIBLE) {
      DATEREC next{};
      LONGTODATE(serial + 1, &next);
      const bool lastOfMonth = date.DAY == daysIn(date.YEAR, date.MONTH);
      const bool lastOfYear = lastOfMonth && date.MONTH == 12;
      LAW(next.YEAR == date.YEAR + (lastOfYear ? 1 : 0) &&
              next.MONTH == (lastOfYear ? 1 : date.MONTH + (lastOfMonth ? 1 : 0)) &&
              next.DAY == (lastOfMonth ? 1 : date.DAY + 1),
          "LONGTODATE(%d) = %d-%d-%d but LONGTODATE(%d) = %d-%d-%d", serial, date.YEAR, date.MONTH,
          date.DAY, serial + 1, next.YEAR, next.MONTH, next.DAY);
    }
  } else {
    LAW(flag == MIRVAL16_FALSE && date.YEAR == UNTOUCHED && date.MONTH == UNTOUCHED &&
            date.DAY == UNTOUCHED,
        "LONGTODATE(%d) wrote %d-%d-%d flag %d", serial, date.YEAR, date.MONTH, date.DAY, flag);
  }
}

// --- LNGDATESERIAL, LNGMDYPARTS, LNGYEAR, LNGMONTH, LNGDAY ---------------------

void convenienceLaws(std::int32_t serial, DATEREC record) {
  const std::int32_t s = LNGDATESERIAL(record.YEAR, record.MONTH, record.DAY);
  LAW(s == DATETOLONG(&record), "LNGDATESERIAL(%d, %d, %d) = %d", record.YEAR, record.MONTH,
      record.DAY, s);

  // Split exactly as LONGTODATE converts; a serial it refuses splits into
  // 0, 0, 0 with the flag TRUE.
  DATEREC date{};
  const bool converts = LONGTODATE(serial, &date) == MIRVAL16_TRUE;
  std::int16_t month = -1;
  std::int16_t day = -1;
  std::int16_t year = -1;
  const std::int16_t flag = LNGMDYPARTS(serial, &month, &day, &year);
  LAW(flag == (converts ? MIRVAL16_FALSE : MIRVAL16_TRUE) && month == date.MONTH &&
          day == date.DAY && year == date.YEAR,
      "LNGMDYPARTS(%d) = %d/%d/%d flag %d", serial, month, day, year, flag);
  LAW(LNGYEAR(serial) == date.YEAR && LNGMONTH(serial) == date.MONTH && LNGDAY(serial) == date.DAY,
      "LNGYEAR/LNGMONTH/LNGDAY(%d)", serial);
}

// --- LNGDATEADD2, LNGDATEDIFF2, LNGDATEPART2 -----------------------------------

constexpr std::int64_t INT32LOW = INT32_MIN;
constexpr std::int64_t INT32HIGH = INT32_MAX;
std::int32_t fitted(std::int64_t count) {
  return count >= INT32LOW && count <= INT32HIGH ? static_cast<std::int32_t>(count) : 0;
}
bool isCalendarCode(std::int16_t code) {
  return code == IV_YEAR || code == IV_MONTH || code == IV_QUARTER;
}
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
// The Sunday that begins the week of a serial.
std::int64_t sundayOf(std::int64_t serial) { return serial - (weekdayOf(serial) - 1); }

DATEREC dateOf(std::int32_t serial) {
  DATEREC date{};
  LONGTODATE(serial, &date);
  return date;
}

void addLaws(std::int16_t code, std::int32_t number, std::int32_t serial) {
  const std::int32_t r = LNGDATEADD2(code, number, serial);
  LAW(r == 0 || (r >= 1 && r <= MAXSERIAL), "LNGDATEADD2(%d, %d, %d) = %d", code, number, serial, r);
  if (code == IV_DAY || code == IV_WEEKDAY || code == IV_DAYOFYEAR || code == IV_WEEK) {
    const std::int64_t days = code == IV_WEEK ? std::int64_t{number} * 7 : number;
    const std::int64_t t = std::int64_t{serial} + days;
    const std::int64_t want = t >= 1 && t <= MAXSERIAL ? t : 0;
    LAW(r == want, "LNGDATEADD2(%d, %d, %d) = %d, not %lld", code, number, serial, r,
        static_cast<long long>(want));
    if (r != 0) {
      // Adding days and then measuring them gives the number back.
      const std::int16_t measure = code == IV_WEEK ? std::int16_t{IV_WEEKDAY} : std::int16_t{IV_DAY};
      LAW(LNGDATEDIFF2(measure, serial, r) == number, "LNGDATEDIFF2(%d, %d, %d) != %d", measure,
          serial, r, number);
    }
  } else if (isCalendarCode(code)) {
    if (serial < 1 || serial > MAXCONVERTIBLE) {
      LAW(r == 0, "LNGDATEADD2(%d, %d, %d) = %d from a serial that does not convert", code, number,
          serial, r);
      return;
    }
    const DATEREC from = dateOf(serial);
    // The month reached, counted in months from year 0, exactly.
    const std::int64_t months = code == IV_YEAR    ? 0
                                : code == IV_MONTH ? std::int64_t{number}
                                                   : std::int64_t{number} * 3;
    const std::int64_t years = code == IV_YEAR ? std::int64_t{number} : 0;
    const std::int64_t index = (from.YEAR + years) * 12 + (from.MONTH - 1) + months;
    const std::int64_t year = floorDiv(index, 12);
    const std::int64_t month = index - year * 12 + 1;
    if (year < FIRSTYEAR || year > LASTYEAR) {
      LAW(r == 0, "LNGDATEADD2(%d, %d, %d) = %d reaching the year %lld", code, number, serial, r,
          static_cast<long long>(year));
      return;
    }
    const std::int32_t day = std::min<std::int32_t>(from.DAY, daysIn(year, month));
    const DATEREC reached{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                          static_cast<std::int16_t>(day), 0};
    LAW(r == DATETOLONG(&reached), "LNGDATEADD2(%d, %d, %d) = %d, not %lld-%lld-%d", code, number,
        serial, r, static_cast<long long>(year), static_cast<long long>(month), day);
    if (r != 0) {
      const std::int32_t moved = LNGDATEDIFF2(code == IV_YEAR ? std::int16_t{IV_YEAR} : std::int16_t{IV_MONTH}, serial, r);
      LAW(moved == (code == IV_QUARTER ? std::int64_t{number} * 3 : number),
          "LNGDATEADD2(%d, %d, %d) = %d moved %d", code, number, serial, r, moved);
    }
  } else {
    LAW(r == 0, "LNGDATEADD2(%d, ...) = %d", code, r);
  }
}

void diffLaws(std::int16_t code, std::int32_t a, std::int32_t b) {
  const std::int32_t r = LNGDATEDIFF2(code, a, b);
  const std::int32_t swapped = LNGDATEDIFF2(code, b, a);
  // Swapping the serials negates the count, wherever the negation fits 32
  // bits (a count of -2^31 has no positive twin).
  LAW(swapped == fitted(-std::int64_t{r}) || r == fitted(-std::int64_t{swapped}),
      "LNGDATEDIFF2(%d, %d, %d) = %d but swapped %d", code, a, b, r, swapped);
  if (a == b) LAW(r == 0, "LNGDATEDIFF2(%d, %d, %d) = %d", code, a, b, r);
  const std::int64_t days = std::int64_t{b} - a;
  std::int64_t want = 0;
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      want = fitted(days);
      break;
    case IV_WEEKDAY:
      want = fitted(days / 7);
      break;
    case IV_WEEK:
      want = fitted((sundayOf(b) - sundayOf(a)) / 7);
      break;
    case IV_YEAR:
    case IV_QUARTER:
    case IV_MONTH:
      if (a >= 1 && a <= MAXCONVERTIBLE && b >= 1 && b <= MAXCONVERTIBLE) {
        const DATEREC da = dateOf(a);
        const DATEREC db = dateOf(b);
        const std::int64_t years = db.YEAR - da.YEAR;
        want = code == IV_YEAR      ? years
               : code == IV_QUARTER ? 4 * years + (db.MONTH - 1) / 3 - (da.MONTH - 1) / 3
                                    : 12 * years + db.MONTH - da.MONTH;
      }
      break;
    default:
      break;
  }
  LAW(r == want, "LNGDATEDIFF2(%d, %d, %d) = %d, not %lld", code, a, b, r,
      static_cast<long long>(want));
}

void partLaws(std::int16_t code, std::int32_t serial) {
  const std::int32_t r = LNGDATEPART2(code, serial);
  if (serial < 1 || serial > MAXSERIAL || code < IV_YEAR || code > IV_QUARTER) {
    LAW(r == 0, "LNGDATEPART2(%d, %d) = %d", code, serial, r);
    return;
  }
  const DATEREC date = dateOf(serial);
  const DATEREC newYear{date.YEAR, 1, 1, 0};
  // January 1 of 1899 lies before serial 1: 1899-12-31 is its 365th day.
  const std::int64_t january1 = date.YEAR == FIRSTYEAR ? 1 - 364 : DATETOLONG(&newYear);
  const std::int64_t dayOfYear = serial - january1 + 1;
  std::int64_t want = 0;
  switch (code) {
    case IV_YEAR: want = date.YEAR; break;
    case IV_MONTH: want = date.MONTH; break;
    case IV_DAY: want = date.DAY; break;
    case IV_WEEKDAY: want = weekdayOf(serial); break;
    case IV_DAYOFYEAR: want = dayOfYear; break;
    case IV_WEEK: want = (dayOfYear + weekdayOf(january1) - 2) / 7 + 1; break;
    case IV_QUARTER: want = (date.MONTH - 1) / 3 + 1; break;
    default: break;
  }
  constexpr std::int32_t LOW[8] = {0, FIRSTYEAR, 1, 1, 1, 1, 1, 1};
  constexpr std::int32_t HIGH[8] = {0, LASTYEAR, 12, 31, 7, 366, 54, 4};
  LAW(r == want && r >= LOW[code] && r <= HIGH[code], "LNGDATEPART2(%d, %d) = %d, not %lld", code,
      serial, r, static_cast<long long>(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint32_t flags = in.bytes(1);
  const std::int16_t code = in.i16();
  const std::int32_t serial1 = in.i32();
  const std::int32_t serial2 = in.i32();
  const std::int32_t number = in.i32();
  const DATEREC record{in.i16(), in.i16(), in.i16(), in.i16()};

  // Now and then start from the state right after loading: no result may
  // depend on it.
  if ((flags & 1U) != 0) {
    LAW(LIBMAIN(0, 0, 0, nullptr) == 1, "LIBMAIN");
  }

  // The same record folded into the range of dates, so that most inputs
  // make real dates (or miss only by a day or a month).
  const DATEREC folded{
      static_cast<std::int16_t>(FIRSTYEAR + static_cast<std::uint16_t>(record.YEAR) % (LASTYEAR - FIRSTYEAR + 2)),
      static_cast<std::int16_t>(static_cast<std::uint16_t>(record.MONTH) % 14),
      static_cast<std::int16_t>(static_cast<std::uint16_t>(record.DAY) % 33), record.WEEKDAY};

  conversionLaws(serial1, record);
  conversionLaws(foldSerial(serial1, MAXCONVERTIBLE), folded);
  conversionLaws(foldSerial(serial2, MAXSERIAL), folded);
  convenienceLaws(serial1, record);
  convenienceLaws(foldSerial(serial2, MAXCONVERTIBLE), folded);

  // Every code-taking export with the raw arguments, and with the code
  // folded to -1 .. 8, the serials into the range and the number small.
  const auto smallCode = static_cast<std::int16_t>(static_cast<std::uint16_t>(code) % 10 - 1);
  const std::int32_t in1 = foldSerial(serial1, MAXSERIAL);
  const std::int32_t in2 = foldSerial(serial2, MAXSERIAL);
  const std::int32_t smallNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) % 20001) - 10000;
  for (const std::int16_t c : {code, smallCode}) {
    addLaws(c, number, serial1);
    addLaws(c, number, in1);
    addLaws(c, smallNumber, in1);
    diffLaws(c, serial1, serial2);
    diffLaws(c, in1, in2);
    diffLaws(c, in1, serial2);
    partLaws(c, serial1);
    partLaws(c, in1);
  }
  return 0;
}
