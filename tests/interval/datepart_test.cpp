// LNGDATEPART2 and LNGDATEPART: the cases that matter, every part of every
// serial against the standard library, and every serial and code against
// the literal model.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "failures.hpp"
#include "interval/datepart.hpp"
#include "interval_strings.hpp"
#include "literal_model.hpp"
#include "reference.hpp"
#include "test_values.h"

namespace {

using test_values::MAXSERIAL;

using testing_support::Failures;

// The parts of a serial in the order of the codes 1 .. 7: year, month, day,
// weekday, day of year, week of year, quarter.
struct Parts {
  std::int32_t serial;
  std::int32_t part[8];  // indexed by code; [0] is IV_NONE's 0
  const char* why;
};

// The week rows turn on the weekday of January 1, since a new week begins at each Sunday. 2000
// began on a Saturday, so week 1 holds one day; 2001 began on a Monday, so its week 1 lasts six
// days.
const Parts CASES[] = {
    {1, {0, 1899, 12, 31, 1, 365, 53, 4}, "1899-12-31, a Sunday: its week is 53 of 1899"},
    {2, {0, 1900, 1, 1, 2, 1, 1, 1}, "1900-01-01, a Monday"},
    {61, {0, 1900, 3, 1, 5, 60, 9, 1}, "1900-03-01: day 60, 1900 is no leap year"},
    {366, {0, 1900, 12, 31, 2, 365, 53, 4}, "1900-12-31"},
    {36526, {0, 2000, 1, 1, 7, 1, 1, 1}, "2000-01-01, a Saturday, alone in week 1"},
    {36527, {0, 2000, 1, 2, 1, 2, 2, 1}, "2000-01-02, a Sunday, begins week 2"},
    {36891, {0, 2000, 12, 31, 1, 366, 54, 4}, "2000-12-31: week 54 of a leap year begun on a Saturday"},
    {36897, {0, 2001, 1, 6, 7, 6, 1, 1}, "2001-01-06, a Saturday, still week 1"},
    {36898, {0, 2001, 1, 7, 1, 7, 2, 1}, "2001-01-07, a Sunday"},
    {38717, {0, 2005, 12, 31, 7, 365, 53, 4}, "2005-12-31, a common year begun on a Saturday"},
    {36585, {0, 2000, 2, 29, 3, 60, 10, 1}, "2000-02-29"},
    {36616, {0, 2000, 3, 31, 6, 91, 14, 1}, "the last day of a first quarter"},
    {36617, {0, 2000, 4, 1, 7, 92, 14, 2}, "the first day of a second quarter"},
    {2958465, {0, 9999, 12, 31, 6, 365, 53, 4}, "9999-12-31, a Friday"},
};

TEST(DatePart, CasesThroughTheInternalFunctionTheExportAndTheModel) {
  for (const Parts& c : CASES) {
    SCOPED_TRACE(c.why);
    // The code doubles as the index into part, so IV_NONE to IV_QUARTER must stay 0 to 7 in the
    // order of the table's columns.
    for (std::int16_t code = IV_NONE; code <= IV_QUARTER; ++code) {
      SCOPED_TRACE(code);
      EXPECT_EQ(mirval16::datePart(code, c.serial), c.part[code]);
      EXPECT_EQ(LNGDATEPART2(code, c.serial), c.part[code]);
      EXPECT_EQ(model::LNGDATEPART2(code, c.serial), c.part[code]);
    }
  }
}

TEST(DatePart, SerialsOutsideTheRangeAndCodesOutsideOneToSevenGiveZero) {
  // 2958466 and 9999999 belong here although LNGDATEDIFF2 counts years and months with such
  // serials: the parts stop at the end of the range.
  constexpr std::int32_t OUTSIDE[] = {0, -1, -5, 2958466, 9999999, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t serial : OUTSIDE) {
    for (int code = -1; code <= 8; ++code) {
      EXPECT_EQ(LNGDATEPART2(static_cast<std::int16_t>(code), serial), 0) << serial << ' ' << code;
    }
  }
  for (const std::int16_t code : {std::int16_t{0}, std::int16_t{8}, std::int16_t{-1}, std::int16_t{32767},
                                  std::int16_t{-32768}}) {
    EXPECT_EQ(LNGDATEPART2(code, 36526), 0) << code;
    EXPECT_EQ(mirval16::datePart(code, 36526), 0) << code;
  }
}

TEST(DatePart, EveryPartOfEverySerialAgreesWithTheStandardLibrary) {
  using namespace std::chrono;
  Failures failures;
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    const year_month_day date = reference::dateOf(serial);
    // For serial 1, which is 1899-12-31, January 1 is serial -363, so the reference has to work
    // below the range: 1 + 363 + 1 gives day 365.
    const std::int32_t january1 = reference::serialOf(date.year() / January / 1);
    const std::int32_t dayOfYear = serial - january1 + 1;
    const std::int32_t w = reference::weekdayOf(january1);
    const std::int32_t month = static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
    // Same layout as Parts::part. The week adds the days of the first week that precede January 1:
    // 2000-12-31 has day 366 and w = 7, so (366 + 7 - 2) / 7 + 1 = 54. The quarter steps between
    // March, 2 / 3 + 1 = 1, and April, 3 / 3 + 1 = 2.
    const std::int32_t want[8] = {
        0,
        static_cast<std::int32_t>(static_cast<int>(date.year())),
        month,
        static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
        reference::weekdayOf(serial),
        dayOfYear,
        (dayOfYear + w - 2) / 7 + 1,
        (month - 1) / 3 + 1,
    };
    for (std::int16_t code = IV_YEAR; code <= IV_QUARTER; ++code) {
      failures.check(LNGDATEPART2(code, serial), want[code],
                     [&] { return "code " + std::to_string(code) + " serial " + std::to_string(serial); });
    }
  }
}

TEST(DatePart, EverySerialAndEveryCodeAgreesWithTheLiteralModel) {
  Failures failures;
  // The margin of 1000 on each side checks that both give 0 just outside the range. The failure
  // limit is tested once per serial, so the ten codes of the last serial can take the report past
  // it.
  for (std::int32_t serial = -1000; serial <= MAXSERIAL + 1000 && failures.more(); ++serial) {
    for (int code = -1; code <= 8; ++code) {
      const auto c = static_cast<std::int16_t>(code);
      failures.check(mirval16::datePart(c, serial), model::LNGDATEPART2(c, serial),
                     [&] { return "code " + std::to_string(code) + " serial " + std::to_string(serial); });
    }
  }
}

// The loop compares two exports with each other and would pass if both gave 0 throughout, so the
// literal values come first.
TEST(DatePart, TheStringExportGivesWhatTheTwinGivesForTheStringsCode) {
  EXPECT_EQ(LNGDATEPART("ww", 36891), 54) << "lower case";
  EXPECT_EQ(LNGDATEPART("WW   ", 36891), 54) << "trailing spaces";
  EXPECT_EQ(LNGDATEPART(" WW", 36891), 0) << "a leading space";
  EXPECT_EQ(LNGDATEPART("Q", 36891), 4);
  Failures failures;
  // The step of 7 keeps the run short and lands on one weekday, which is enough because only the
  // mapping from string to code is in question here.
  for (std::int32_t serial = -2; serial <= MAXSERIAL + 2 && failures.more(); serial += 7) {
    for (const interval_strings::Row& row : interval_strings::ROWS) {
      failures.check(LNGDATEPART(row.text, serial), LNGDATEPART2(row.other, serial),
                     [&] { return std::string("\"") + row.text + "\" serial " + std::to_string(serial); });
    }
  }
}

}  // namespace
