// Fuzz target: arbitrary int16 and int32 arguments for the conversions and
// every code-taking export, checked against laws that hold for every input.
// A broken law prints the values and aborts.
//
// Input: a byte stream read as little-endian fields (missing bytes are 0):
//   flags u8, code i16, serial1 i32, serial2 i32, number i32,
//   year i16, month i16, day i16, weekday i16.
// Each field is used as given and also folded into the range of dates, so
// that raw and in-range values are both exercised on every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mirval16.h"

namespace {

constexpr std::int32_t MAXSERIAL = MIRVAL16_MAXSERIAL;
constexpr std::int32_t MAXCONVERTIBLE = 9999999;  // the last serial LONGTODATE converts
constexpr std::int32_t FIRSTYEAR = 1899;
constexpr std::int32_t LASTYEAR = 9999;
constexpr std::int32_t LASTCONVERTIBLEYEAR = 29279;  // the year of serial 9999999

#define LAW(condition, ...)                                                                  \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "broken law at %s:%d: %s\n  ", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, __VA_ARGS__);                                                     \
      std::fprintf(stderr, "\n");                                                            \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint32_t flags = in.bytes(1);
  const std::int16_t code = in.i16();
  const std::int32_t serial1 = in.i32();
  const std::int32_t serial2 = in.i32();
  const std::int32_t number = in.i32();
  const DATEREC record{in.i16(), in.i16(), in.i16(), in.i16()};
  (void)code;
  (void)serial2;
  (void)number;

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
  return 0;
}
