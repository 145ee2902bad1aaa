// LNGDATEADD2 and LNGDATEADD: the cases that matter, every serial with
// every code against the literal model and against the standard library,
// numbers at and beyond the limits of 16-bit fields, and a random sample of
// all arguments.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "failures.hpp"
#include "interval/dateadd.hpp"
#include "interval_strings.hpp"
#include "literal_model.hpp"
#include "reference.hpp"
#include "test_values.h"

namespace {

using test_values::MAXSERIAL;
using test_values::INT32MIN;
using test_values::INT32MAX;

using testing_support::Failures;

struct Case {
  std::int16_t code;
  std::int32_t number;
  std::int32_t serial;
  std::int32_t want;
  const char* why;
};

const Case CASES[] = {
    // The clamp.
    {IV_MONTH, 1, 36556, 36585, "2000-01-31 + 1 month is cut back to 2000-02-29"},
    {IV_MONTH, 1, 36922, 36950, "2001-01-31 + 1 month: 2001-02-28 in a common year"},
    {IV_MONTH, -1, 36616, 36585, "2000-03-31 - 1 month: 2000-02-29"},
    {IV_MONTH, 2, 36556, 36616, "two months in one call keep the 31st: 2000-03-31"},
    {IV_MONTH, 1, 36585, 36614, "the clamp never moves a day forward again: 2000-02-29 + 1 is 03-29"},
    {IV_MONTH, 1, 36646, 36676, "2000-04-30 + 1 month: 2000-05-30, no day is added"},
    {IV_YEAR, 1, 36585, 36950, "2000-02-29 + 1 year: 2001-02-28"},
    {IV_YEAR, 4, 36585, 38046, "2000-02-29 + 4 years: 2004-02-29"},
    {IV_YEAR, -1, 36585, 36219, "2000-02-29 - 1 year: 1999-02-28"},
    {IV_YEAR, 4, 71649, 73109, "2096-02-29 + 4 years: 2100-02-28, 2100 is no leap year"},
    {IV_YEAR, 400, 36585, 182682, "2000-02-29 + 400 years: 2400-02-29, 2400 is one"},
    // Month normalisation in both directions.
    {IV_MONTH, -1, 36540, 36509, "2000-01-15 - 1 month: 1999-12-15"},
    {IV_MONTH, -13, 36540, 36144, "- 13 months: 1998-12-15"},
    {IV_MONTH, -24, 36540, 35810, "- 24 months: 1998-01-15"},
    {IV_MONTH, 12, 36540, 36906, "+ 12 months: 2001-01-15"},
    {IV_MONTH, 23, 36540, 37240, "+ 23 months: 2001-12-15"},
    {IV_MONTH, 0, 36540, 36540, "0 months: the same day"},
    // Quarters are three months.
    {IV_QUARTER, 1, 36494, 36585, "1999-11-30 + 1 quarter: 2000-02-29"},
    {IV_QUARTER, 1, 36677, 36769, "2000-05-31 + 1 quarter: 2000-08-31"},
    {IV_QUARTER, -1, 36616, 36525, "2000-03-31 - 1 quarter: 1999-12-31"},
    {IV_QUARTER, -4, 36585, 36219, "2000-02-29 - 4 quarters: 1999-02-28"},
    // The lower edge: of 1899 only December 31 has a serial.
    {IV_MONTH, -1, 32, 1, "1900-01-31 - 1 month: 1899-12-31, serial 1"},
    {IV_MONTH, -1, 16, 0, "1900-01-15 - 1 month: 1899-12-15 has no serial"},
    {IV_YEAR, -1, 366, 1, "1900-12-31 - 1 year: 1899-12-31"},
    {IV_YEAR, -1, 153, 0, "1900-06-01 - 1 year: 1899-06-01 has no serial"},
    {IV_MONTH, -2, 1, 0, "1899-12-31 - 2 months: 1899-10-31"},
    {IV_QUARTER, 1, 1, 91, "1899-12-31 + 1 quarter: 1900-03-31"},
    {IV_YEAR, -1, 1, 0, "1899-12-31 - 1 year: 1898"},
    // The upper edge.
    {IV_MONTH, 1, 2958435, 0, "9999-12-01 + 1 month: 10000-01-01"},
    {IV_MONTH, -1, 2958465, 2958434, "9999-12-31 - 1 month: 9999-11-30"},
    {IV_YEAR, 1, 2958101, 0, "9999-01-01 + 1 year"},
    {IV_YEAR, 8100, 1, 2958465, "1899-12-31 + 8100 years: 9999-12-31"},
    {IV_YEAR, 8099, 2, 2958101, "1900-01-01 + 8099 years: 9999-01-01"},
    {IV_MONTH, 97199, 2, 2958435, "1900-01-01 + 97199 months: 9999-12-01"},
    {IV_MONTH, 97200, 2, 0, "1900-01-01 + 97200 months: 10000-01-01"},
    // At the limits of a 16-bit MONTH field.
    {IV_MONTH, 32755, 2, 996961, "the largest month number of the limits: 4629-08-01"},
    {IV_QUARTER, 10918, 2, 996930, "the largest quarter number of the limits: 4629-07-01"},
    {IV_MONTH, -32769, 2958465, 1961079, "the smallest month number: 9999-12-31 to 7269-03-31"},
    {IV_QUARTER, -10923, 2958465, 1961079, "the smallest quarter number: 7269-03-31"},
    // Beyond them the true answer, where a 16-bit field would wrap round.
    {IV_MONTH, 32756, 2, 996992, "one month beyond the limit: 4629-09-01"},
    {IV_QUARTER, 10919, 2, 997022, "one quarter beyond the limit: 4629-10-01"},
    {IV_QUARTER, 32399, 2, 2958374, "1900-01-01 + 32399 quarters: 9999-10-01"},
    {IV_MONTH, -40000, 2958465, 1740990, "9999-12-31 - 40000 months: 6666-08-31"},
    {IV_YEAR, 22769, 1, 0, "beyond the year limit the year reached is after 9999"},
    {IV_YEAR, -27379, 9999999, 24, "29279-01-23 - 27379 years: 1900-01-23"},
    {IV_YEAR, -27380, 9999999, 0, "29279-01-23 - 27380 years: 1899-01-23"},
    {IV_MONTH, INT32MAX, 2, 0, "the largest number of months"},
    {IV_MONTH, INT32MIN, MAXSERIAL, 0, "the smallest number of months"},
    {IV_QUARTER, INT32MAX, 1, 0, "3 x number exceeds 32 bits"},
    {IV_QUARTER, INT32MIN, 9999999, 0, "3 x number below -2^32"},
    {IV_YEAR, INT32MAX, 1, 0, "the largest number of years"},
    {IV_YEAR, INT32MIN, 9999999, 0, "the smallest number of years"},
    // The day family.
    {IV_DAY, 1, 2958465, 0, "9999-12-31 + 1 day"},
    {IV_DAY, 0, 2958465, 2958465, "+ 0 days"},
    {IV_DAY, -1, 2, 1, "1900-01-01 - 1 day: 1899-12-31"},
    {IV_DAY, -2, 2, 0, "the sum 0 is no date"},
    {IV_WEEKDAY, 10, 36526, 36536, "IV_WEEKDAY adds days, as IV_DAY does"},
    {IV_DAYOFYEAR, 10, 36526, 36536, "IV_DAYOFYEAR adds days, as IV_DAY does"},
    {IV_WEEK, 1, 36526, 36533, "+ 1 week: 7 days"},
    {IV_WEEK, -1, 36526, 36519, "- 1 week"},
    {IV_WEEK, 1, 2958458, 2958465, "the last week of the range"},
    {IV_WEEK, 1, 2958459, 0, "a week past it"},
    // The start serial is not tested, only the sum, taken exactly.
    {IV_DAY, 1, 0, 1, "from 0"},
    {IV_DAY, 10, -5, 5, "from -5"},
    {IV_DAY, INT32MIN + 5, INT32MIN, 0, "the sum -2^32 + 5, which 32 bits would wrap round to 5"},
    {IV_DAY, INT32MIN, INT32MAX, 0, "the sum -1"},
    {IV_DAY, -(INT32MAX - 5), INT32MAX, 5, "a sum in range from the largest serial"},
    {IV_WEEK, 613566757, 10, 0, "7 x number = 2^32 + 3, which 32 bits would wrap round to 3"},
    {IV_WEEK, -306783378, INT32MAX, 1, "7 x number = -2^31 + 2, back into range"},
    {IV_WEEK, -306783378, INT32MAX - 1, 0, "the same to the sum 0"},
    // Numbers whose product with the interval's length lies a multiple of
    // 2^32 away from a small count: a count taken in 32 bits would wrap round
    // to a near date (every one of them moves more than 2^31 days, months or
    // years, so the true answer is 0).
    {IV_WEEK, 613566756, 36526, 0, "7 x number = 2^32 - 4, which 32 bits would wrap round to -4 days"},
    {IV_WEEK, 1227133513, 36526, 0, "7 x number = 2^33 - 1: -1 day"},
    {IV_WEEK, 1840700270, 36526, 0, "7 x number = 3 x 2^32 + 2: +2 days"},
    {IV_WEEK, -613566756, 36526, 0, "7 x number = -2^32 + 4: +4 days"},
    {IV_WEEK, -1227133513, 36526, 0, "7 x number = -2^33 + 1: +1 day"},
    {IV_WEEK, -1840700270, 36526, 0, "7 x number = -3 x 2^32 - 2: -2 days"},
    {IV_QUARTER, 1431655766, 36526, 0, "3 x number = 2^32 + 2, which 32 bits would wrap round to +2 months"},
    {IV_QUARTER, 1431655765, 36526, 0, "3 x number = 2^32 - 1: -1 month"},
    {IV_QUARTER, -1431655765, 36526, 0, "3 x number = -2^32 + 1: +1 month"},
    {IV_QUARTER, -1431655766, 36526, 0, "3 x number = -2^32 - 2: -2 months"},
    {IV_YEAR, 357913942, 36526, 0, "12 x number = 2^32 + 8, which 32 bits would wrap round to +8 months"},
    {IV_YEAR, 357913941, 36526, 0, "12 x number = 2^32 - 4: -4 months"},
    {IV_YEAR, 715827883, 36526, 0, "12 x number = 2^33 + 4: +4 months"},
    {IV_YEAR, 1073741824, 36526, 0, "12 x number = 3 x 2^32: the same day"},
    {IV_YEAR, -357913941, 36526, 0, "12 x number = -2^32 + 4: +4 months"},
    {IV_YEAR, -357913942, 36526, 0, "12 x number = -2^32 - 8: -8 months"},
    {IV_YEAR, -715827883, 36526, 0, "12 x number = -2^33 - 4: -4 months"},
    {IV_YEAR, -1073741824, 36526, 0, "12 x number = -3 x 2^32: the same day"},
    // The calendar family from serials outside the range.
    {IV_MONTH, -1, 2958466, 2958435, "10000-01-01 - 1 month: 9999-12-01"},
    {IV_YEAR, -1, 2958466, 2958101, "10000-01-01 - 1 year: 9999-01-01"},
    {IV_MONTH, -1, 10000000, 0, "a serial that does not convert"},
    {IV_YEAR, -8100, 10000000, 0, "whatever the number"},
    {IV_QUARTER, 1, INT32MAX, 0, "the largest serial"},
    {IV_MONTH, 1, 0, 0, "below 1 no serial converts"},
    {IV_YEAR, 1900, 0, 0, "not even with a year that a cleared record would reach"},
    {IV_MONTH, 12 * 1900 + 1, -5, 0, "nor with months that a cleared record would turn into 1900-01"},
    {IV_QUARTER, 1, INT32MIN, 0, "the smallest serial"},
    // Codes that name no interval.
    {IV_NONE, 1, 36526, 0, "IV_NONE"},
    {8, 1, 36526, 0, "code 8"},
    {-1, 1, 36526, 0, "code -1"},
    {32767, 0, 36526, 0, "the largest code"},
    {-32768, 0, 36526, 0, "the smallest code"},
};

TEST(DateAdd, CasesThroughTheInternalFunctionTheExportAndTheModel) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(mirval16::dateAdd(c.code, c.number, c.serial), c.want);
    EXPECT_EQ(LNGDATEADD2(c.code, c.number, c.serial), c.want);
    EXPECT_EQ(model::LNGDATEADD2(c.code, c.number, c.serial), c.want);
  }
}

// Every string of the table whose code for LNGDATEADD is the case's code.
TEST(DateAdd, TheStringExportGivesWhatTheTwinGivesForTheStringsCode) {
  for (const Case& c : CASES) {
    for (const interval_strings::Row& row : interval_strings::ROWS) {
      if (row.add != c.code) continue;
      SCOPED_TRACE(std::string(c.why) + ", \"" + row.text + "\"");
      EXPECT_EQ(LNGDATEADD(row.text, c.number, c.serial), c.want);
    }
  }
}

TEST(DateAdd, TheClampNeverMovesADayForwardAgain) {
  // Month after month from 2000-01-31, one call each: the day falls to 29
  // in February and stays there.
  std::int32_t serial = 36556;
  for (int i = 0; i < 12; ++i) serial = LNGDATEADD2(IV_MONTH, 1, serial);
  EXPECT_EQ(serial, reference::serialOf(std::chrono::year{2001} / 1 / 29));
  // Twelve months in one call keep the 31st.
  EXPECT_EQ(LNGDATEADD2(IV_MONTH, 12, 36556), reference::serialOf(std::chrono::year{2001} / 1 / 31));
}

// The numbers checked for every serial against the model, and the much
// larger set checked against the standard library.
struct Move {
  std::int16_t code;
  std::int32_t number;
};

// Every code from IV_NONE to one beyond IV_QUARTER (the two that give 0
// included) with one step either way, a move across a year boundary, most
// of a century back and a move that leaves the range from most serials;
// and two more moves of months and years.
constexpr std::int16_t FIRSTCODE = IV_NONE;
constexpr std::int16_t LASTCODE = IV_QUARTER + 1;
constexpr std::int32_t NUMBERS[] = {1, -1, 13, -1234, 8000};
constexpr Move MODELMOVES[] = {{IV_MONTH, 14}, {IV_YEAR, -4}};

TEST(DateAdd, EverySerialWithEveryCodeAgreesWithTheLiteralModel) {
  Failures failures;
  const auto check = [&](std::int16_t code, std::int32_t number, std::int32_t serial) {
    failures.check(LNGDATEADD2(code, number, serial), model::LNGDATEADD2(code, number, serial), [&] {
      return "code " + std::to_string(code) + " number " + std::to_string(number) + " serial " +
             std::to_string(serial);
    });
  };
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    for (std::int16_t code = FIRSTCODE; code <= LASTCODE; ++code) {
      for (const std::int32_t number : NUMBERS) check(code, number, serial);
    }
    for (const Move& move : MODELMOVES) check(move.code, move.number, serial);
    // The day family, at the edges of the sum for this serial.
    for (const std::int32_t number : {0, -serial, 1 - serial, MAXSERIAL - serial, MAXSERIAL - serial + 1}) {
      for (const std::int16_t code : {IV_DAY, IV_WEEK}) check(code, number, serial);
    }
  }
}

// The standard library's answer: the month moved, the day cut back to the
// month's last day, 0 outside 1 .. MAXSERIAL.
std::int32_t chronoAddMonths(const std::chrono::year_month_day& date, int months) {
  using namespace std::chrono;
  const year_month moved = year_month{date.year(), date.month()} + std::chrono::months{months};
  const year_month_day_last last{moved.year(), month_day_last{moved.month()}};
  const year_month_day reached =
      date.day() > last.day() ? year_month_day{last} : year_month_day{moved.year(), moved.month(), date.day()};
  const std::int32_t result = reference::serialOf(reached);
  return result >= 1 && result <= MAXSERIAL ? result : 0;
}

// Small numbers, the edges of the range, the limits of 16-bit fields and
// beyond them (where the answer is the true date or 0), and the int32
// extremes, which leave the years 1899 .. 9999 from every serial.
TEST(DateAdd, EverySerialAgreesWithTheStandardLibraryForMonthsQuartersAndYears) {
  constexpr int MONTHS[] = {1, -1, 2, -3, 11, -12, 13, -25, 48, -1200, 12 * 8100, -12 * 8100};
  constexpr int FARMONTHS[] = {97199, -97199, 97200, 32755, -32769, 32756, -32781, -40000};
  Failures failures;
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    const std::chrono::year_month_day date = reference::dateOf(serial);
    for (const int months : MONTHS) {
      const auto describe = [&] { return std::to_string(months) + " months from " + std::to_string(serial); };
      const std::int32_t want = chronoAddMonths(date, months);
      failures.check(LNGDATEADD2(IV_MONTH, months, serial), want, describe);
      if (months % 3 == 0) failures.check(LNGDATEADD2(IV_QUARTER, months / 3, serial), want, describe);
      if (months % 12 == 0) failures.check(LNGDATEADD2(IV_YEAR, months / 12, serial), want, describe);
    }
    for (const int months : FARMONTHS) {
      failures.check(LNGDATEADD2(IV_MONTH, months, serial), chronoAddMonths(date, months),
                     [&] { return std::to_string(months) + " months from " + std::to_string(serial); });
    }
    for (const std::int16_t code : {IV_MONTH, IV_QUARTER, IV_YEAR}) {
      for (const std::int32_t number : {INT32MIN, INT32MAX}) {
        failures.check(LNGDATEADD2(code, number, serial), 0, [&] {
          return "code " + std::to_string(code) + " number " + std::to_string(number) + " from " +
                 std::to_string(serial);
        });
      }
    }
  }
}

// Serials for the expensive checks: the ends of the range and beyond, and a
// stride through it that meets every day of the month and every month.
std::vector<std::int32_t> sampleSerials() {
  std::vector<std::int32_t> serials;
  for (std::int32_t s = 1; s <= 800; ++s) serials.push_back(s);
  for (std::int32_t s = MAXSERIAL - 800; s <= MAXSERIAL + 800; ++s) serials.push_back(s);
  for (std::int32_t s = 801; s < MAXSERIAL - 800; s += 997) serials.push_back(s);
  for (const std::int32_t s : {9999999, 10000000, 0, -1, INT32MIN, INT32MAX}) serials.push_back(s);
  return serials;
}

// Through the internal function and the export.
TEST(DateAdd, NumbersAtAndBeyondTheLimitsAgreeWithTheLiteralModel) {
  const Move MOVES[] = {
      {IV_MONTH, 32755},    {IV_MONTH, -32769},    {IV_MONTH, 32756},    {IV_MONTH, -32770},
      {IV_MONTH, -32781},   {IV_MONTH, 40000},     {IV_MONTH, -40000},   {IV_MONTH, 97199},
      {IV_MONTH, -97199},   {IV_MONTH, 300000},    {IV_MONTH, INT32MAX}, {IV_MONTH, INT32MIN},
      {IV_QUARTER, 10918},  {IV_QUARTER, -10923},  {IV_QUARTER, 10919},  {IV_QUARTER, -10924},
      {IV_QUARTER, 20000},  {IV_QUARTER, -32399},  {IV_QUARTER, INT32MAX}, {IV_QUARTER, INT32MIN},
      {IV_QUARTER, 715827883}, {IV_YEAR, 22768},   {IV_YEAR, -34667},    {IV_YEAR, 22769},
      {IV_YEAR, -34668},    {IV_YEAR, 8100},       {IV_YEAR, -27379},    {IV_YEAR, INT32MAX},
      {IV_YEAR, INT32MIN},  {IV_WEEK, 306783378},  {IV_WEEK, -306783379}, {IV_WEEK, 613566757},
      {IV_DAY, INT32MAX},   {IV_DAY, INT32MIN},
  };
  // And the move of every case above, at every sampled serial: among them
  // the products with the interval's length a multiple of 2^32 away from a
  // small count.
  std::vector<Move> moves(std::begin(MOVES), std::end(MOVES));
  for (const Case& c : CASES) moves.push_back({c.code, c.number});
  Failures failures;
  for (const std::int32_t serial : sampleSerials()) {
    for (const Move& move : moves) {
      const auto describe = [&] {
        return "code " + std::to_string(move.code) + " number " + std::to_string(move.number) +
               " serial " + std::to_string(serial);
      };
      const std::int32_t want = model::LNGDATEADD2(move.code, move.number, serial);
      failures.check(mirval16::dateAdd(move.code, move.number, serial), want, describe);
      failures.check(LNGDATEADD2(move.code, move.number, serial), want, describe);
    }
    if (!failures.more()) break;
  }
}

TEST(DateAdd, ARandomSampleOfAllArgumentsAgreesWithTheLiteralModel) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> anyInt32(INT32MIN, INT32MAX);
  std::uniform_int_distribution<int> anyCode(-2, 9);
  std::uniform_int_distribution<std::int32_t> inRange(-10, 10000010);
  std::uniform_int_distribution<int> magnitude(0, 31);
  Failures failures;
  for (int i = 0; i < 300'000 && failures.more(); ++i) {
    const auto code = static_cast<std::int16_t>(anyCode(random));
    // Half the serials and numbers from all of int32, the others from the
    // range and with numbers of every magnitude.
    const bool wide = i % 2 == 0;
    const std::int32_t serial = wide ? anyInt32(random) : inRange(random);
    const std::int32_t number = wide ? anyInt32(random) : anyInt32(random) >> magnitude(random);
    failures.check(LNGDATEADD2(code, number, serial), model::LNGDATEADD2(code, number, serial),
                   [&] { return "code " + std::to_string(code) + " number " + std::to_string(number) +
                                " serial " + std::to_string(serial); });
  }
}

TEST(DateAdd, AddingAndThenCountingGivesTheNumberBackForEverySerial) {
  constexpr Move MOVES[] = {{IV_DAY, 1}, {IV_DAY, -1000}, {IV_WEEK, 3}, {IV_MONTH, 1},
                            {IV_MONTH, -7}, {IV_QUARTER, 2}, {IV_YEAR, -3}};
  Failures failures;
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    for (const Move& move : MOVES) {
      const std::int32_t reached = LNGDATEADD2(move.code, move.number, serial);
      if (reached == 0) continue;  // out of range: nothing to count
      // Weeks are counted as whole weeks of 7 days.
      const std::int16_t counted = move.code == IV_WEEK ? std::int16_t{IV_WEEKDAY} : move.code;
      failures.check(LNGDATEDIFF2(counted, serial, reached), move.number, [&] {
        return "code " + std::to_string(move.code) + " number " + std::to_string(move.number) +
               " serial " + std::to_string(serial);
      });
    }
  }
}

}  // namespace
