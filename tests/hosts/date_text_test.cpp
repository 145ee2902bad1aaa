// The date text every host reads and writes (hosts/date_text.h): every
// year, month and day of the form against an independent day count, every
// convertible serial written and read back, and the texts that are refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "date_text.h"
#include "mirval16.h"

namespace {

// The day count from 1970-01-01 of a proleptic Gregorian date, for any
// year >= 0, by eras of 400 years (the well-known days-from-civil
// derivation): independent of the library and of the header under test.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2 ? 1 : 0;                                                    // [-1, 99999]
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;                // [-1, 249]
  const std::int64_t yearOfEra = year - era * 400;                               // [0, 399]
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
  return era * 146097 + dayOfEra - 719468;
}

const std::int64_t SERIAL0 = daysFromCivil(1899, 12, 30);

bool isLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t monthLength(std::int64_t year, std::int64_t month) {
  constexpr std::int64_t LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : LENGTHS[month - 1];
}

std::string textOf(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, year > 9999 ? "%05d-%02d-%02d" : "%04d-%02d-%02d", year, month, day);
  return text;
}

DateTextFault readText(const std::string& text, std::int32_t& serial) {
  return date_text_read(text.data(), text.size(), &serial);
}

// Every year of four and five digits with every month 0 .. 13 and day 0 ..
// 32: a day of the calendar reads as its day count from 1899-12-30, any
// other as no such date.
TEST(DateText, EveryYearMonthAndDayReadsAsItsDayCount) {
  std::uint64_t dates = 0;
  for (int year = 0; year <= DATE_TEXT_LAST_YEAR; ++year) {
    for (int month = 0; month <= 13; ++month) {
      for (int day = 0; day <= 32; ++day) {
        const bool real = month >= 1 && month <= 12 && day >= 1 && day <= monthLength(year, month);
        std::int32_t serial = -1;
        const DateTextFault fault = date_text_serial_of(year, month, day, &serial);
        if (!real) {
          ASSERT_EQ(fault, DATE_TEXT_NO_SUCH_DATE) << year << "-" << month << "-" << day;
          continue;
        }
        ASSERT_EQ(fault, DATE_TEXT_DATE) << year << "-" << month << "-" << day;
        ASSERT_EQ(serial, daysFromCivil(year, month, day) - SERIAL0) << year << "-" << month << "-" << day;
        ++dates;
      }
    }
  }
  EXPECT_EQ(dates, std::uint64_t{250} * 146097);  // 100000 years, 250 cycles
}

// The texts themselves, for a sample of years of every length and the
// edges: the reader gives what date_text_serial_of gives.
TEST(DateText, TextsReadAsTheirYearMonthAndDay) {
  for (int year = 0; year <= DATE_TEXT_LAST_YEAR; year += (year < 2100 || year > 29000) ? 1 : 97) {
    for (int month = 0; month <= 13; ++month) {
      for (const int day : {0, 1, 28, 29, 30, 31, 32}) {
        std::int32_t expected = 0;
        const DateTextFault wanted = date_text_serial_of(year, month, day, &expected);
        std::int32_t serial = -1;
        const std::string text = textOf(year, month, day);
        ASSERT_EQ(readText(text, serial), wanted) << text;
        if (wanted == DATE_TEXT_DATE) {
          ASSERT_EQ(serial, expected) << text;
        }
      }
    }
  }
}

// Every serial that LONGTODATE converts is written as its date, read back
// as itself, and the same date at the front of a longer text too.
TEST(DateText, EveryConvertibleSerialIsWrittenAndReadBack) {
  for (std::int32_t serial = MIRVAL16_FIRSTSERIAL; serial <= MIRVAL16_MAXCONVERTIBLE; ++serial) {
    char text[DATE_TEXT_SIZE];
    const std::size_t length = date_text_write(serial, text);
    ASSERT_EQ(length, serial <= MIRVAL16_MAXSERIAL ? std::size_t{DATE_TEXT_LENGTH} : std::size_t{DATE_TEXT_LONGEST})
        << serial;
    ASSERT_EQ(text[length], '\0');
    std::int32_t back = 0;
    ASSERT_EQ(date_text_read(text, length, &back), DATE_TEXT_DATE) << text;
    ASSERT_EQ(back, serial) << text;
  }
  char text[DATE_TEXT_SIZE] = "unchanged";
  for (const std::int32_t serial : {0, -1, MIRVAL16_MAXCONVERTIBLE + 1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(date_text_write(serial, text), 0u) << serial;
    EXPECT_STREQ(text, "unchanged") << serial;
  }
}

struct TextCase {
  std::string text;
  DateTextFault fault;
  std::int32_t serial;  // for DATE_TEXT_DATE
  const char* why;
};

const TextCase TEXTS[] = {
    {"1899-12-31", DATE_TEXT_DATE, MIRVAL16_FIRSTSERIAL, "the first serial"},
    {"1899-12-30", DATE_TEXT_DATE, 0, "a date before the first serial reads as its count"},
    {"0000-01-01", DATE_TEXT_DATE, -693959, "the first text"},
    {"9999-12-31", DATE_TEXT_DATE, MIRVAL16_MAXSERIAL, "the last date of the range"},
    {"10000-01-01", DATE_TEXT_DATE, MIRVAL16_MAXSERIAL + 1, "the first five-digit year"},
    {"29279-01-23", DATE_TEXT_DATE, MIRVAL16_MAXCONVERTIBLE, "the last convertible serial"},
    {"99999-12-31", DATE_TEXT_DATE, 35830290, "the last text"},
    {"2000-02-29", DATE_TEXT_DATE, 36585, "2000 is a leap year"},
    {"1900-02-29", DATE_TEXT_NO_SUCH_DATE, 0, "1900 is no leap year"},
    {"2001-02-29", DATE_TEXT_NO_SUCH_DATE, 0, "2001 is no leap year"},
    {"10100-02-29", DATE_TEXT_NO_SUCH_DATE, 0, "a century of five digits, no leap year"},
    {"2000-13-01", DATE_TEXT_NO_SUCH_DATE, 0, "month 13"},
    {"2000-00-10", DATE_TEXT_NO_SUCH_DATE, 0, "month 0"},
    {"2000-01-00", DATE_TEXT_NO_SUCH_DATE, 0, "day 0"},
    {"2000-04-31", DATE_TEXT_NO_SUCH_DATE, 0, "April has 30 days"},
    {"02000-01-01", DATE_TEXT_NOT_ISO, 0, "a five-digit year with a leading zero"},
    {"00000-01-01", DATE_TEXT_NOT_ISO, 0, "year 0 in five digits"},
    {"100000-01-01", DATE_TEXT_NOT_ISO, 0, "six digits of year"},
    {"200-01-01", DATE_TEXT_NOT_ISO, 0, "three digits of year"},
    {"+2000-01-01", DATE_TEXT_NOT_ISO, 0, "a plus sign"},
    {"-2000-01-01", DATE_TEXT_NOT_ISO, 0, "a minus sign"},
    {"2000-+1-01", DATE_TEXT_NOT_ISO, 0, "a sign in the month"},
    {"2000-01--1", DATE_TEXT_NOT_ISO, 0, "a sign in the day"},
    {" 2000-01-01", DATE_TEXT_NOT_ISO, 0, "a leading space"},
    {"2000-01-01 ", DATE_TEXT_NOT_ISO, 0, "a trailing space"},
    {"2000-01-01\n", DATE_TEXT_NOT_ISO, 0, "a line end"},
    {"2000-01- 1", DATE_TEXT_NOT_ISO, 0, "a space for a digit"},
    {"2000-1-1", DATE_TEXT_NOT_ISO, 0, "one digit of month and day"},
    {"2000-01-1", DATE_TEXT_NOT_ISO, 0, "one digit of day"},
    {"2000/01/01", DATE_TEXT_NOT_ISO, 0, "slashes"},
    {"20000101", DATE_TEXT_NOT_ISO, 0, "no dashes"},
    {"2000-01-01T00:00", DATE_TEXT_NOT_ISO, 0, "a time after the date"},
    {"2000-02-30x", DATE_TEXT_NOT_ISO, 0, "no such date followed by a byte is not of the form"},
    {std::string("2000-01-01\0", 11), DATE_TEXT_NOT_ISO, 0, "a NUL byte after the date"},
    {std::string("2000\0-01-01", 11), DATE_TEXT_NOT_ISO, 0, "a NUL byte inside"},
    {"2000-0a-01", DATE_TEXT_NOT_ISO, 0, "a letter for a digit"},
    {"\xD9\xA2" "000-01-01", DATE_TEXT_NOT_ISO, 0, "a digit that is not ASCII"},
    {"", DATE_TEXT_NOT_ISO, 0, "empty"},
    {"36526", DATE_TEXT_NOT_ISO, 0, "a serial is no date text"},
};

TEST(DateText, EachTextIsItsDateOrItsRefusal) {
  for (const TextCase& row : TEXTS) {
    std::int32_t serial = 12345;
    ASSERT_EQ(readText(row.text, serial), row.fault) << row.why;
    EXPECT_EQ(serial, row.fault == DATE_TEXT_DATE ? row.serial : 12345) << row.why << ": nothing stored on a fault";
  }
  EXPECT_EQ(date_text_read(nullptr, 10, nullptr), DATE_TEXT_NOT_ISO);
  EXPECT_STREQ(date_text_reason(DATE_TEXT_NOT_ISO), "expected YYYY-MM-DD");
  EXPECT_STREQ(date_text_reason(DATE_TEXT_NO_SUCH_DATE), "no such date");
  EXPECT_STREQ(date_text_reason(DATE_TEXT_DATE), "") << "a date is no fault: nothing to say";
}

// A date at the front of a longer text: the bytes it took, and nothing
// read beyond them.
TEST(DateText, ADateAtTheFrontSaysHowManyBytesItTook) {
  struct FrontCase {
    std::string text;
    DateTextFault fault;
    std::size_t taken;
    std::int32_t serial;
    const char* why;
  };
  const FrontCase cases[] = {
      {"2000-01-01 12:00:00", DATE_TEXT_DATE, 10, 36526, "a time follows"},
      {"10000-01-01T00:00", DATE_TEXT_DATE, 11, 2958466, "a five-digit year, a time follows"},
      {"2000-01-01", DATE_TEXT_DATE, 10, 36526, "nothing follows"},
      {"2000-01-011", DATE_TEXT_DATE, 10, 36526, "the fifth byte is a dash: four digits of year"},
      {"2001-02-29 00:00", DATE_TEXT_NO_SUCH_DATE, 10, 0, "no such date, and its length"},
      {"02000-01-01 00:00", DATE_TEXT_NOT_ISO, 0, 0, "a leading zero in five digits"},
      {"2000-01-0", DATE_TEXT_NOT_ISO, 0, 0, "too short"},
  };
  for (const FrontCase& row : cases) {
    std::int32_t serial = 0;
    std::size_t taken = 99;
    ASSERT_EQ(date_text_read_front(row.text.data(), row.text.size(), &serial, &taken), row.fault) << row.why;
    EXPECT_EQ(taken, row.taken) << row.why;
    if (row.fault == DATE_TEXT_DATE) {
      EXPECT_EQ(serial, row.serial) << row.why;
    }
  }
  // Exactly the date's bytes are read: the buffer ends where the date does.
  const std::string exact = "29279-01-23";
  std::int32_t serial = 0;
  std::size_t taken = 0;
  EXPECT_EQ(date_text_read_front(exact.data(), exact.size(), &serial, &taken), DATE_TEXT_DATE);
  EXPECT_EQ(taken, exact.size());
  EXPECT_EQ(serial, MIRVAL16_MAXCONVERTIBLE);
}

}  // namespace
