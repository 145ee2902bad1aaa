// DATETOLONG and LONGTODATE: the fixed points, every serial against the
// standard library and the literal model, and every rejection.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "calendar/conversions.hpp"
#include "literal_model.hpp"
#include "reference.hpp"

namespace {

// Checks the two conversions against three kinds of answer: listed dates, the standard library
// reached through reference, and the model namespace. The long loops count mismatches and stop at
// ten, so a broken rule gives a short report and not one line for each serial. SENTINEL fills
// records before a call; no year, month, day or weekday expected here equals it, so a field that
// was left alone can be told from one that was written.
constexpr std::int16_t SENTINEL = -12345;

// Each row must hold in both directions, so only dates that DATETOLONG accepts belong here.
struct FixedPoint {
  std::int32_t serial;
  DATEREC date;
  const char* why;
};

// The weekday runs from 1 = Sunday to 7 = Saturday. The serials can be worked out by counting:
// 1900-01-01 is 2, January and February 1900 have 31 + 28 = 59 days, so March 1 is 2 + 59 = 61.
constexpr FixedPoint FIXEDPOINTS[] = {
    {1, {1899, 12, 31, 1}, "the first serial, a Sunday"},
    {2, {1900, 1, 1, 2}, "the first day of 1900, a Monday"},
    {60, {1900, 2, 28, 4}, "the last day of February 1900"},
    {61, {1900, 3, 1, 5}, "1900 has no 29 February"},
    {366, {1900, 12, 31, 2}, "the end of the first whole year"},
    {367, {1901, 1, 1, 3}, "the start of the second"},
    {36525, {1999, 12, 31, 6}, "the last day before 2000"},
    {36526, {2000, 1, 1, 7}, "2000 begins on a Saturday"},
    {36585, {2000, 2, 29, 3}, "2000 is a leap year"},
    {36891, {2000, 12, 31, 1}, "the 366th day of 2000"},
    {36892, {2001, 1, 1, 2}, "the start of a 400-year block"},
    {65537, {2079, 6, 6, 3}, "the first serial above 16 bits"},
    {73109, {2100, 2, 28, 1}, "2100 is not a leap year"},
    {73110, {2100, 3, 1, 2}, "so March follows February 28"},
    {182682, {2400, 2, 29, 3}, "2400 is a leap year"},
    {182988, {2400, 12, 31, 1}, "the last day of a 400-year block"},
    {182989, {2401, 1, 1, 2}, "the first day of the next"},
    {2958465, {9999, 12, 31, 6}, "the last serial of the range, a Friday"},
};

TEST(Conversions, FixedPointsConvertBothWaysInternallyAndThroughTheExports) {
  for (const FixedPoint& p : FIXEDPOINTS) {
    SCOPED_TRACE(p.why);
    EXPECT_EQ(DATETOLONG(&p.date), p.serial);
    EXPECT_EQ(mirval16::serialOfDate(p.date.YEAR, p.date.MONTH, p.date.DAY), p.serial);

    DATEREC exported{};
    EXPECT_EQ(LONGTODATE(p.serial, &exported), MIRVAL16_TRUE);
    DATEREC internal{};
    EXPECT_TRUE(mirval16::dateOfSerial(p.serial, internal));
    // Both records are copied into the list after the two calls, so the exported and the internal
    // result face the same four checks.
    for (const DATEREC& got : {exported, internal}) {
      EXPECT_EQ(got.YEAR, p.date.YEAR);
      EXPECT_EQ(got.MONTH, p.date.MONTH);
      EXPECT_EQ(got.DAY, p.date.DAY);
      EXPECT_EQ(got.WEEKDAY, p.date.WEEKDAY);
    }
  }
}

// The loop runs past the year 9999 up to MAXCONVERTIBLE, since LONGTODATE accepts more serials
// than DATETOLONG gives back.
TEST(LongToDate, EverySerialGivesTheStandardLibrarysDateAndWeekday) {
  int failures = 0;
  for (std::int32_t serial = 1; serial <= mirval16::MAXCONVERTIBLE && failures < 10; ++serial) {
    DATEREC got{};
    const std::int16_t flag = LONGTODATE(serial, &got);
    const std::chrono::year_month_day want = reference::dateOf(serial);
    // A chrono month or day converts only to unsigned; the further cast to int keeps the
    // comparison with the int16 fields signed.
    if (flag != MIRVAL16_TRUE || got.YEAR != static_cast<int>(want.year()) ||
        got.MONTH != static_cast<int>(static_cast<unsigned>(want.month())) ||
        got.DAY != static_cast<int>(static_cast<unsigned>(want.day())) ||
        got.WEEKDAY != reference::weekdayOf(serial)) {
      ADD_FAILURE() << "serial " << serial << " gave " << got.YEAR << '-' << got.MONTH << '-'
                    << got.DAY << " weekday " << got.WEEKDAY << " flag " << flag;
      ++failures;
    }
  }
}

// Compares all four fields and the flag, starting from a record of
// sentinels, so that a field written when it must be left shows.
void expectSameAsModel(std::int32_t serial, int& failures) {
  DATEREC got{SENTINEL, SENTINEL, SENTINEL, SENTINEL};
  // The model starts from the same sentinels, so a field that neither side writes compares equal,
  // and one that only one side writes does not.
  DATEREC want = got;
  const std::int16_t gotFlag = LONGTODATE(serial, &got);
  const std::int16_t wantFlag = model::LONGTODATE(serial, want);
  if (gotFlag != wantFlag || got.YEAR != want.YEAR || got.MONTH != want.MONTH ||
      got.DAY != want.DAY || got.WEEKDAY != want.WEEKDAY) {
    ADD_FAILURE() << "serial " << serial << " gave " << got.YEAR << '-' << got.MONTH << '-'
                  << got.DAY << " weekday " << got.WEEKDAY << " flag " << gotFlag
                  << ", the model " << want.YEAR << '-' << want.MONTH << '-' << want.DAY
                  << " weekday " << want.WEEKDAY << " flag " << wantFlag;
    ++failures;
  }
}

TEST(LongToDate, AgreesWithTheLiteralModelAroundTheRangeAndOnASampleOfAllInt32) {
  int failures = 0;
  // This stretch crosses both ends of the accepted range, 1 and 9999999, with a wide margin of
  // rejected serials on either side.
  for (std::int32_t serial = -1'000'000; serial <= 11'000'000 && failures < 10; ++serial) {
    expectSameAsModel(serial, failures);
  }
  // The seed is fixed, so a failure can be repeated with the same standard library.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> anyInt32(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
    expectSameAsModel(anyInt32(random), failures);
  }
  // A random draw hits one given int32 with a chance of 1 in 2^32, so the two extremes are tried
  // by hand.
  expectSameAsModel(std::numeric_limits<std::int32_t>::min(), failures);
  expectSameAsModel(std::numeric_limits<std::int32_t>::max(), failures);
}

// The weekday is what the record must hold although the call returns MIRVAL16_FALSE.
struct Rejected {
  std::int32_t serial;
  std::int16_t weekday;
  const char* why;
};

// Weekdays continue backwards from serial 0, a Saturday (7): -1 is a Friday (6), -7 a Saturday
// again and -8 a Friday. At the smallest int32 even serial - 1 would overflow in 32 bits, so that
// row guards the arithmetic as well as the result.
TEST(LongToDate, RejectsSerialsOutsideOneToNineMillionsWritingOnlyTheWeekday) {
  constexpr Rejected REJECTED[] = {
      {0, 7, "0 means no date; 1899-12-30 was a Saturday"},
      {-1, 6, "below 1 nothing converts; the weekday still follows the calendar"},
      {-7, 7, "a multiple of 7 below 0"},
      {-8, 6, "one below it"},
      {10000000, 3, "one past 29279-01-23"},
      {std::numeric_limits<std::int32_t>::max(), 1, "the largest int32"},
      {std::numeric_limits<std::int32_t>::min(), 5, "the smallest int32, without overflow"},
  };
  for (const Rejected& r : REJECTED) {
    SCOPED_TRACE(r.why);
    DATEREC date{SENTINEL, SENTINEL, SENTINEL, SENTINEL};
    EXPECT_EQ(LONGTODATE(r.serial, &date), MIRVAL16_FALSE);
    EXPECT_EQ(date.YEAR, SENTINEL);
    EXPECT_EQ(date.MONTH, SENTINEL);
    EXPECT_EQ(date.DAY, SENTINEL);
    EXPECT_EQ(date.WEEKDAY, r.weekday);
  }
}

// The record is reused without being reset, so the second call has to overwrite the fields of the
// first. The last check pins the asymmetry of the ranges: a date that LONGTODATE has just produced
// need not be one that DATETOLONG accepts.
TEST(LongToDate, ConvertsBeyondTheLastDateUpToNineMillions) {
  DATEREC date{};
  EXPECT_EQ(LONGTODATE(2958466, &date), MIRVAL16_TRUE);
  EXPECT_EQ(date.YEAR, 10000);
  EXPECT_EQ(date.MONTH, 1);
  EXPECT_EQ(date.DAY, 1);
  EXPECT_EQ(date.WEEKDAY, 7);
  EXPECT_EQ(LONGTODATE(9999999, &date), MIRVAL16_TRUE);
  EXPECT_EQ(date.YEAR, 29279);
  EXPECT_EQ(date.MONTH, 1);
  EXPECT_EQ(date.DAY, 23);
  EXPECT_EQ(date.WEEKDAY, 2);
  EXPECT_EQ(DATETOLONG(&date), 0) << "years after 9999 do not convert back";
}

TEST(DateToLong, EverySerialOfTheRangeRoundTrips) {
  int failures = 0;
  for (std::int32_t serial = 1; serial <= mirval16::MAXSERIAL && failures < 10; ++serial) {
    DATEREC date{};
    // The flag can be ignored here: a rejected serial would leave the record without a valid
    // month, which converts to 0 and so differs from every serial in the loop.
    LONGTODATE(serial, &date);
    if (DATETOLONG(&date) != serial) {
      ADD_FAILURE() << "serial " << serial << " came back as " << DATETOLONG(&date);
      ++failures;
    }
  }
}

// Every int16 year with a wide grid of months and days against the literal
// model: in convenience/dateserial_test.cpp, where LNGDATESERIAL shares it.

struct Record {
  DATEREC date;
  const char* why;
};

// Many rows lie one step outside a limit, such as day 32 or month 13, to catch a bound that is off
// by one. The result 0 is unambiguous because serials start at 1.
TEST(DateToLong, RejectsRecordsThatAreNoDateOfTheRange) {
  constexpr Record REJECTED[] = {
      {{1899, 12, 30, 0}, "of 1899 only December 31 has a serial"},
      {{1899, 1, 1, 0}, "the first day of 1899"},
      {{1899, 13, 31, 0}, "1899 with month 13"},
      {{1898, 12, 31, 0}, "a year before 1899"},
      {{0, 1, 1, 0}, "year 0"},
      {{-1, 1, 1, 0}, "a negative year"},
      {{-32768, 1, 1, 0}, "the smallest year"},
      {{10000, 1, 1, 0}, "a year after 9999"},
      {{32767, 12, 31, 0}, "the largest year"},
      {{2000, 0, 1, 0}, "month 0"},
      {{2000, 13, 1, 0}, "month 13"},
      {{2000, -1, 1, 0}, "a negative month"},
      {{2000, 1, 0, 0}, "day 0"},
      {{2000, 1, 32, 0}, "day 32"},
      {{2000, 1, -1, 0}, "a negative day"},
      {{2001, 4, 31, 0}, "April has 30 days"},
      {{1900, 2, 29, 0}, "1900 is not a leap year"},
      {{2100, 2, 29, 0}, "nor is 2100"},
      {{2001, 2, 29, 0}, "nor 2001"},
      {{2000, 2, 30, 0}, "a leap February has 29 days"},
  };
  for (const Record& r : REJECTED) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(DATETOLONG(&r.date), 0);
    EXPECT_EQ(mirval16::serialOfDate(r.date.YEAR, r.date.MONTH, r.date.DAY), 0);
  }
}

TEST(DateToLong, IgnoresTheWeekdayAndLeavesTheRecordAsItWas) {
  DATEREC date{2001, 4, 30, SENTINEL};
  // 2001-01-01 is 36892; the 90 days of January to March give 36982 for April 1, and 29 more give
  // 37011. The sentinel in WEEKDAY is no weekday at all, yet it must not cause a rejection.
  EXPECT_EQ(DATETOLONG(&date), 37011);
  EXPECT_EQ(date.YEAR, 2001);
  EXPECT_EQ(date.MONTH, 4);
  EXPECT_EQ(date.DAY, 30);
  EXPECT_EQ(date.WEEKDAY, SENTINEL);
}

TEST(Conversions, ANullPointerGetsNoAnswer) {
  EXPECT_EQ(DATETOLONG(nullptr), 0);
  // 36526 is a valid serial, so only the null pointer can account for the refusal.
  EXPECT_EQ(LONGTODATE(36526, nullptr), MIRVAL16_FALSE);
}

}  // namespace
