#include "operands.hpp"

#include <cstddef>
#include <ctime>

#include "text.hpp"

namespace tool {

namespace {

// Days in 400 Gregorian years: 400 * 365 + 97 leap days (100 years divisible
// by 4, less the 3 century years not divisible by 400).  The calendar
// repeats after that many days: the same month and day fall on dates
// exactly DAYS400 apart, and the leap years repeat with them.
constexpr std::int64_t DAYS400 = 146097;
static_assert(DAYS400 == 400 * 365 + 100 - 4 + 1);
constexpr std::int64_t YEARSPERCYCLE = 400;

// a / b rounded towards minus infinity (b > 0).
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
  return a / b - ((a % b != 0) && (a < 0) ? 1 : 0);
}
static_assert(floorDiv(-1, 400) == -1 && floorDiv(0, 400) == 0 && floorDiv(399, 400) == 0 &&
              floorDiv(-400, 400) == -1 && floorDiv(-401, 400) == -2);

// The first year of the 400-year cycle into which a date of any year is
// moved to ask DATETOLONG whether it is a date; the whole cycle, 2000 ..
// 2399, lies inside the years that DATETOLONG accepts.
constexpr std::int32_t CYCLEYEAR = 2000;
static_assert(CYCLEYEAR >= FIRSTYEAR + 1 && CYCLEYEAR + YEARSPERCYCLE - 1 <= LASTYEAR);

// More digits than any serial or 32-bit number has: the value of a longer
// run is out of range whatever its digits.
constexpr std::size_t MAXDIGITS = 18;
// The value given to a longer run: beyond every range, and its negation
// fits 64 bits.
constexpr std::int64_t SATURATED = std::int64_t{1} << 62;

constexpr std::int64_t DECIMAL = 10;

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The value of text[first, first + count) when all are digits, else -1.
// count <= MAXDIGITS.
std::int64_t digitsValue(std::string_view text, std::size_t first, std::size_t count) noexcept {
  std::int64_t value = 0;  // [0, 10^18)
  for (std::size_t i = first; i < first + count; ++i) {
    if (!isDigit(text[i])) {
      return -1;
    }
    value = value * DECIMAL + (text[i] - '0');
  }
  return value;
}

// An optionally signed run of digits.  valid is false for any other text;
// value is exact for up to MAXDIGITS digits and saturates beyond, which
// keeps it outside every range that is asked of it.
struct Integer {
  bool valid;
  std::int64_t value;
};

Integer readInteger(std::string_view text) noexcept {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return {false, 0};
  }
  for (char c : text) {
    if (!isDigit(c)) {
      return {false, 0};
    }
  }
  std::size_t first = 0;
  while (first + 1 < text.size() && text[first] == '0') {
    ++first;  // leading zeros do not count towards the length
  }
  const std::size_t count = text.size() - first;
  const std::int64_t magnitude = count > MAXDIGITS ? SATURATED : digitsValue(text, first, count);
  return {true, negative ? -magnitude : magnitude};
}

std::int32_t dateToLong(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
  const DATEREC record{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                       static_cast<std::int16_t>(day), 0};
  return DATETOLONG(&record);
}

// YYYY-MM-DD, year [0, 99999], month and day [0, 99], to its serial.
Serial serialOfDate(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
  if (year >= FIRSTYEAR && year <= LASTYEAR) {
    const std::int32_t serial = dateToLong(year, month, day);
    if (serial != 0) {
      return {serial, Fault::none};
    }
  }
  // Outside what DATETOLONG answers for, or rejected by it: move the year by
  // whole cycles into CYCLEYEAR .. CYCLEYEAR + 399 and ask DATETOLONG there.
  // The month and day are a date in the moved year exactly when they are
  // one in the year given, and the serial moves by DAYS400 per cycle.
  const std::int64_t cycles = floorDiv(year - CYCLEYEAR, YEARSPERCYCLE);  // [-5, 244]
  const std::int64_t movedYear = year - cycles * YEARSPERCYCLE;           // [2000, 2399]
  const std::int32_t movedSerial = dateToLong(movedYear, month, day);     // [36526, 182622]
  if (movedSerial == 0) {
    return {0, Fault::noSuchDate};
  }
  const std::int64_t serial = movedSerial + cycles * DAYS400;  // [-693959, 35830290]
  if (serial < FIRSTSERIAL) {
    return {0, Fault::beforeFirst};
  }
  if (serial > MAXCONVERTIBLE) {
    return {0, Fault::afterLast};
  }
  // A date after 9999-12-31 is the serial that LONGTODATE turns into it;
  // check that it does.
  DATEREC back{};
  const auto found = static_cast<std::int32_t>(serial);
  if (LONGTODATE(found, &back) != MIRVAL16_TRUE || back.YEAR != year || back.MONTH != month ||
      back.DAY != day) {
    return {0, Fault::afterLast};
  }
  return {found, Fault::none};
}

// YYYY-MM-DD: a year of 4 digits, or 5 digits from 10000 on.  Returns the
// number of year digits, or 0 for any other text.
constexpr std::size_t YEARDIGITS = 4;
constexpr std::size_t LONGYEARDIGITS = 5;  // 10000 .. 99999
constexpr std::size_t MONTHDAYLENGTH = 6;  // "-MM-DD"
constexpr std::size_t MONTHOFFSET = 1;     // after the '-'
constexpr std::size_t DAYOFFSET = 4;       // after "-MM-"
constexpr std::size_t FIELDDIGITS = 2;

std::size_t isoYearDigits(std::string_view text) noexcept {
  const bool shortYear = text.size() == YEARDIGITS + MONTHDAYLENGTH;
  const bool longYear = text.size() == LONGYEARDIGITS + MONTHDAYLENGTH && text.front() != '0';
  if (!shortYear && !longYear) {
    return 0;
  }
  const std::size_t yearDigits = text.size() - MONTHDAYLENGTH;
  const bool dashes = text[yearDigits] == '-' && text[yearDigits + DAYOFFSET - 1] == '-';
  return dashes ? yearDigits : 0;
}

// The local date as the system's clock and time zone give it (TZ on POSIX
// systems), read once: every "today" of one run is the same day, even a
// run that crosses midnight.
Serial today() noexcept {
  static const Serial local = [] {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
#if defined(_WIN32)
    const bool known = now != static_cast<std::time_t>(-1) && localtime_s(&date, &now) == 0;
#else
    const bool known = now != static_cast<std::time_t>(-1) && localtime_r(&now, &date) != nullptr;
#endif
    if (!known) {
      return Serial{0, Fault::noClock};
    }
    constexpr std::int64_t TMYEARBASE = 1900;  // tm_year counts from 1900
    constexpr std::int64_t TMMONTHBASE = 1;    // tm_mon counts from 0
    constexpr std::int64_t LARGESTYEAR = 99999;  // the most that serialOfDate takes
    const std::int64_t year = std::int64_t{date.tm_year} + TMYEARBASE;  // any int + 1900
    if (year < 0 || year > LARGESTYEAR) {
      return Serial{0, year < 0 ? Fault::beforeFirst : Fault::afterLast};
    }
    return serialOfDate(year, std::int64_t{date.tm_mon} + TMMONTHBASE, date.tm_mday);
  }();
  return local;
}

}  // namespace

const char* reason(Fault fault) noexcept {
  switch (fault) {
    case Fault::none:
      return "no fault";
    case Fault::notADate:
      return "not a date: expected YYYY-MM-DD, a serial or today";
    case Fault::noSuchDate:
      return "no such date";
    case Fault::beforeFirst:
      return "before 1899-12-31, the first date";
    case Fault::afterLast:
      return "after 29279-01-23, the last date";
    case Fault::serialNoDate:
      return "no date: serials run from 1 (1899-12-31) to 9999999 (29279-01-23)";
    case Fault::notANumber:
      return "not a number";
    case Fault::numberRange:
      return "number outside -2147483648..2147483647";
    case Fault::emptyLine:
      return "empty line: expected YYYY-MM-DD, a serial or today";
    case Fault::lineTooLong:
      static_assert(MAXLINE == 65536, "the message states MAXLINE");
      return "line too long: lines hold at most 65536 bytes";
    case Fault::noClock:
      return "today: the system gives no local date";
    case Fault::resultOutside:
      return "the result lies outside 1899-12-31..9999-12-31";
    case Fault::noPart:
      return "no part: parts are given for 1899-12-31..9999-12-31";
  }
  return "unknown fault";
}

Serial readDate(std::string_view text) noexcept {
  if (sameIgnoringCase(text, "today")) {
    return today();
  }
  if (const std::size_t yearDigits = isoYearDigits(text); yearDigits != 0) {
    const std::int64_t year = digitsValue(text, 0, yearDigits);  // [0, 99999]
    const std::int64_t month = digitsValue(text, yearDigits + MONTHOFFSET, FIELDDIGITS);  // [0, 99]
    const std::int64_t day = digitsValue(text, yearDigits + DAYOFFSET, FIELDDIGITS);      // [0, 99]
    if (year < 0 || month < 0 || day < 0) {
      return {0, Fault::notADate};
    }
    return serialOfDate(year, month, day);
  }
  const Integer integer = readInteger(text);
  if (!integer.valid) {
    return {0, Fault::notADate};
  }
  if (integer.value < INT32_MIN || integer.value > INT32_MAX) {
    return {0, Fault::serialNoDate};
  }
  const auto serial = static_cast<std::int32_t>(integer.value);
  DATEREC date{};
  if (LONGTODATE(serial, &date) != MIRVAL16_TRUE) {
    return {0, Fault::serialNoDate};
  }
  return {serial, Fault::none};
}

Number readNumber(std::string_view text) noexcept {
  const Integer integer = readInteger(text);
  if (!integer.valid) {
    return {0, Fault::notANumber};
  }
  if (integer.value < INT32_MIN || integer.value > INT32_MAX) {
    return {0, Fault::numberRange};
  }
  return {static_cast<std::int32_t>(integer.value), Fault::none};
}

}  // namespace tool
