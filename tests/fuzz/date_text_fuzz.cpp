// Fuzz target: the date text that every host reads and writes
// (hosts/date_text.h), on arbitrary bytes.
//
// The laws, for every input:
//   - date_text_read gives one answer, a date, or one refusal, not of the
//     form or no such date; it stores a serial for a date and for nothing
//     else;
//   - it refuses exactly what an independent reading of the form
//     refuses, with the same reason, and a date's serial is the day count
//     of an independent calendar from 1899-12-30;
//   - a date of DATETOLONG's years has the serial that DATETOLONG gives,
//     and a date of a serial that LONGTODATE converts is written back by
//     date_text_write as the same text, and LONGTODATE gives its fields;
//   - date_text_read_front reads the same date at the front of the input,
//     whatever follows it, and takes its 10 or 11 bytes;
//   - date_text_write of the input's first four bytes as a serial writes
//     a text for exactly the serials LONGTODATE converts, one that reads
//     back as that serial.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "date_text.h"
#include "law.hpp"
#include "mirval16.h"

namespace {

constexpr std::int32_t UNTOUCHED = -123456789;  // no serial of any text

// The day count from 1970-01-01 of a proleptic Gregorian date, year >= 0
// (days from civil, by eras of 400 years): independent of the library and
// of the header under test.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2 ? 1 : 0;                                                 // [-1, 99999]
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;             // [-1, 249]
  const std::int64_t yearOfEra = year - era * 400;                            // [0, 399]
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool isLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t monthLength(std::int64_t year, std::int64_t month) {
  constexpr std::int64_t LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : LENGTHS[month - 1];
}

// The form read independently: YYYY-MM-DD, or YYYYY-MM-DD without a
// leading zero; the fields, or false.
struct Fields {
  bool form;
  std::int64_t year, month, day;
};

Fields readForm(std::string_view text) {
  const std::size_t yearDigits = text.size() == 10 ? 4 : text.size() == 11 ? 5 : 0;
  if (yearDigits == 0 || (yearDigits == 5 && text[0] == '0')) return {false, 0, 0, 0};
  std::int64_t values[3] = {0, 0, 0};
  const std::size_t lengths[3] = {yearDigits, 2, 2};
  std::size_t at = 0;
  for (int field = 0; field < 3; ++field) {
    if (field > 0 && text[at++] != '-') return {false, 0, 0, 0};
    for (std::size_t i = 0; i < lengths[field]; ++i, ++at) {
      if (text[at] < '0' || text[at] > '9') return {false, 0, 0, 0};
      values[field] = values[field] * 10 + (text[at] - '0');
    }
  }
  return {true, values[0], values[1], values[2]};
}

std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

void checkRead(std::string_view text) {
  std::int32_t serial = UNTOUCHED;
  const DateTextFault fault = date_text_read(text.data(), text.size(), &serial);
  LAW(fault == DATE_TEXT_DATE || fault == DATE_TEXT_NOT_ISO || fault == DATE_TEXT_NO_SUCH_DATE,
      "'%s': fault %d", shown(text).c_str(), static_cast<int>(fault));
  LAW((fault == DATE_TEXT_DATE) == (serial != UNTOUCHED), "'%s': a serial stored for fault %d",
      shown(text).c_str(), static_cast<int>(fault));

  const Fields fields = readForm(text);
  const bool onCalendar = fields.form && fields.month >= 1 && fields.month <= 12 &&
                          fields.day >= 1 && fields.day <= monthLength(fields.year, fields.month);
  const DateTextFault want =
      !fields.form ? DATE_TEXT_NOT_ISO : onCalendar ? DATE_TEXT_DATE : DATE_TEXT_NO_SUCH_DATE;
  LAW(fault == want, "'%s': fault %d, not %d", shown(text).c_str(), static_cast<int>(fault),
      static_cast<int>(want));
  if (fault != DATE_TEXT_DATE) return;

  const std::int64_t count = daysFromCivil(fields.year, fields.month, fields.day) -
                             daysFromCivil(1899, 12, 30);
  LAW(serial == count, "'%s': serial %d, not %lld", shown(text).c_str(), serial,
      static_cast<long long>(count));
  if (fields.year >= MIRVAL16_FIRSTYEAR && fields.year <= MIRVAL16_LASTYEAR && serial >= 1) {
    const DATEREC record{static_cast<std::int16_t>(fields.year), static_cast<std::int16_t>(fields.month),
                         static_cast<std::int16_t>(fields.day), 0};
    LAW(DATETOLONG(&record) == serial, "'%s': DATETOLONG gives %d, the text %d",
        shown(text).c_str(), DATETOLONG(&record), serial);
  }
  if (serial >= MIRVAL16_FIRSTSERIAL && serial <= MIRVAL16_MAXCONVERTIBLE) {
    char written[DATE_TEXT_SIZE];
    const std::size_t length = date_text_write(serial, written);
    LAW(std::string_view(written, length) == text, "'%s' written back as '%s'",
        shown(text).c_str(), written);
    DATEREC back{};
    LAW(LONGTODATE(serial, &back) == MIRVAL16_TRUE && back.YEAR == fields.year &&
            back.MONTH == fields.month && back.DAY == fields.day,
        "'%s': LONGTODATE(%d) gives %d-%d-%d", shown(text).c_str(), serial, back.YEAR,
        back.MONTH, back.DAY);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkRead(text);

  // The front of the input: the same answer as the read of the bytes it
  // says it took.
  std::int32_t serial = UNTOUCHED;
  std::size_t taken = 99;
  const DateTextFault front = date_text_read_front(text.data(), text.size(), &serial, &taken);
  LAW((front == DATE_TEXT_NOT_ISO) == (taken == 0) &&
          (taken == 0 || taken == DATE_TEXT_LENGTH || taken == DATE_TEXT_LONGEST),
      "'%s': front %d took %zu", shown(text).c_str(), static_cast<int>(front), taken);
  if (taken != 0) {
    std::int32_t whole = UNTOUCHED;
    LAW(date_text_read(text.data(), taken, &whole) == front && whole == serial,
        "'%s': the front's %zu bytes read otherwise", shown(text).c_str(), taken);
  }
  // A date in the first 10 or 11 bytes (a year of four digits, or of
  // five: never both) is the date that the front reads.
  for (const std::size_t length : {std::size_t{DATE_TEXT_LENGTH}, std::size_t{DATE_TEXT_LONGEST}}) {
    std::int32_t alone = UNTOUCHED;
    if (length <= text.size() && date_text_read(text.data(), length, &alone) == DATE_TEXT_DATE) {
      LAW(front == DATE_TEXT_DATE && taken == length && serial == alone,
          "'%s': the date of its first %zu bytes is not read at the front", shown(text).c_str(),
          length);
    }
  }

  // Writing: the first four bytes as a serial.
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const auto candidate = static_cast<std::int32_t>(bits);
  char written[DATE_TEXT_SIZE];
  const std::size_t length = date_text_write(candidate, written);
  DATEREC record{};
  const bool converts = LONGTODATE(candidate, &record) == MIRVAL16_TRUE;
  LAW((length != 0) == converts, "date_text_write(%d) wrote %zu bytes", candidate, length);
  if (converts) {
    std::int32_t back = UNTOUCHED;
    LAW(date_text_read(written, length, &back) == DATE_TEXT_DATE && back == candidate,
        "date_text_write(%d) wrote '%s', which reads as %d", candidate, written, back);
  }
  return 0;
}
