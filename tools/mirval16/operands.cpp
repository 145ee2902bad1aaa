#include "operands.hpp"

#include <cstddef>
#include <ctime>

#include "date_text.h"
#include "text.hpp"

namespace tool {

namespace {

// More digits than any serial or 32-bit number has: the value of a longer
// run is out of range whatever its digits.
constexpr std::size_t MAXDIGITS = 18;
// The value given to a longer run: beyond every range, and its negation
// fits 64 bits.
constexpr std::int64_t SATURATED = std::int64_t{1} << 62;

constexpr std::int64_t DECIMAL = 10;

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The value of text[first, first + count), all digits; count <= MAXDIGITS.
std::int64_t digitsValue(std::string_view text, std::size_t first, std::size_t count) noexcept {
  std::int64_t value = 0;  // [0, 10^18)
  for (std::size_t i = first; i < first + count; ++i) {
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

// A serial that the date text reader gave (date_text.h), [-693959,
// 35830290]: a date that LONGTODATE converts, or the fault of one before or
// after those.
Serial convertibleSerial(std::int32_t serial) noexcept {
  if (serial < FIRSTSERIAL) {
    return {0, Fault::beforeFirst};
  }
  if (serial > MAXCONVERTIBLE) {
    return {0, Fault::afterLast};
  }
  return {serial, Fault::none};
}

// The local date as the system's clock and time zone give it (TZ on POSIX
// systems).
Serial localDate() noexcept {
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
  const std::int64_t year = std::int64_t{date.tm_year} + TMYEARBASE;  // any int + 1900
  if (year < 0 || year > DATE_TEXT_LAST_YEAR) {
    return Serial{0, year < 0 ? Fault::beforeFirst : Fault::afterLast};
  }
  std::int32_t serial = 0;
  // LCOV_EXCL_START: a C library whose local date is no day of the calendar
  if (date_text_serial_of(static_cast<std::int32_t>(year), date.tm_mon + 1, date.tm_mday, &serial) !=
      DATE_TEXT_DATE) {
    return Serial{0, Fault::noSuchDate};
  }
  // LCOV_EXCL_STOP
  return convertibleSerial(serial);
}

// The local date, read once: every "today" of one run is the same day,
// even a run that crosses midnight.  (The tool runs one thread.)
Serial today() noexcept {
  static Serial local{0, Fault::none};
  static bool read = false;
  if (!read) {
    local = localDate();
    read = true;
  }
  return local;
}

}  // namespace

const char* reason(Fault fault) noexcept {
  switch (fault) {
    case Fault::notADate:
      return "not a date: " DATE_TEXT_SAYS_EXPECTED ", a serial or today";
    case Fault::noSuchDate:
      return DATE_TEXT_SAYS_NO_SUCH_DATE;
    case Fault::beforeFirst:
      return "before 1899-12-31, the first date";
    case Fault::afterLast:
      return "after 29279-01-23, the last date";
    case Fault::serialNoDate:
      static_assert(FIRSTSERIAL == 1 && MAXCONVERTIBLE == 9999999, "the message states them");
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
    case Fault::none:  // asked of a fault only
    case Fault::noPart:
      break;
  }
  return "no part: parts are given for 1899-12-31..9999-12-31";
}

Serial readDate(std::string_view text) noexcept {
  if (sameIgnoringCase(text, "today")) {
    return today();
  }
  std::int32_t serial = 0;
  switch (date_text_read(text.data(), text.size(), &serial)) {
    case DATE_TEXT_DATE:
      return convertibleSerial(serial);
    case DATE_TEXT_NO_SUCH_DATE:
      return {0, Fault::noSuchDate};
    case DATE_TEXT_NOT_ISO:
      break;  // perhaps a serial
  }
  const Integer integer = readInteger(text);
  if (!integer.valid) {
    return {0, Fault::notADate};
  }
  if (integer.value < INT32_MIN || integer.value > INT32_MAX) {
    return {0, Fault::serialNoDate};
  }
  serial = static_cast<std::int32_t>(integer.value);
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
