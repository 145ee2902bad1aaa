// LNGDATESERIAL: the serial of a year, month and day given separately is
// DATETOLONG of the same three values, for every input.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "convenience/dateserial.hpp"
#include "literal_model.hpp"
#include "test_values.h"

namespace {

using test_values::INT16MIN;
using test_values::INT16MAX;

// The exported function and the inline rule it wraps.
struct DateSerial {
  // Printed in the trace of a failing case, so that the export and the inline rule can be told
  // apart.
  const char* name;
  // Takes year, month, day in that order and returns the serial, or 0 where the three values name
  // no date.
  std::int32_t (*serial)(std::int16_t, std::int16_t, std::int16_t);
};

// Lambdas without captures convert to the plain function pointer in DateSerial, so one loop can
// run every case through both functions.
const DateSerial DATESERIALS[] = {
    {"LNGDATESERIAL",
     [](std::int16_t y, std::int16_t m, std::int16_t d) { return LNGDATESERIAL(y, m, d); }},
    {"mirval16::dateSerial",
     [](std::int16_t y, std::int16_t m, std::int16_t d) { return mirval16::dateSerial(y, m, d); }},
};

// One row: the three inputs, the serial wanted, and the reason, which goes into the failure
// message. A wanted serial of 0 means the input must be refused.
struct Case {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
  std::int32_t serial;
  const char* why;
};

// The serials can be checked by counting days: 1899-12-31 is 1, so 1900-01-01 is 2, and the 365
// days of 1900 end at 1 + 365 = 366. Likewise 2000-02-29 is 36526 + 31 + 28 = 36585.
constexpr Case CASES[] = {
    {1899, 12, 31, 1, "the one date of 1899, decided without the table"},
    {1899, 12, 30, 0, "any other day of 1899"},
    {1899, 1, 1, 0, "even a valid one"},
    {1899, 13, 31, 0, "1899 tests only for December 31, so month 13 is no date"},
    {1898, 12, 31, 0, "a year before 1899"},
    {0, 1, 1, 0, "year 0"},
    {-1, 1, 1, 0, "a negative year"},
    {INT16MIN, 1, 1, 0, "the smallest year"},
    {10000, 1, 1, 0, "a year after 9999"},
    {INT16MAX, 12, 31, 0, "the largest year"},
    {1900, 1, 1, 2, "the first year that goes to DATETOLONG"},
    {1900, 2, 28, 60, "the last day of February 1900"},
    {1900, 2, 29, 0, "1900 is not a leap year"},
    {1900, 3, 1, 61, "so March follows February 28"},
    {1900, 12, 31, 366, "the end of the first whole year"},
    {2000, 1, 1, 36526, "2000 begins"},
    {2000, 2, 29, 36585, "2000 is a leap year"},
    {2000, 4, 30, 36646, "April has 30 days"},
    {2000, 4, 31, 0, "not 31: the day is not carried into May"},
    {2001, 1, 1, 36892, "the first day of a 400-year block"},
    {2079, 6, 6, 65537, "a serial above 16 bits reaches the caller whole"},
    {2100, 2, 29, 0, "2100 is not a leap year"},
    {2400, 2, 29, 182682, "2400 is"},
    {9999, 12, 31, MIRVAL16_MAXSERIAL, "the last date, the largest serial returned"},
    {2000, 0, 1, 0, "month 0"},
    {2000, 13, 1, 0, "month 13 is not carried into the next year"},
    {2000, -1, 1, 0, "a negative month"},
    {2000, 1, 0, 0, "day 0"},
    {2000, 1, -1, 0, "a negative day"},
    {2000, 1, 32, 0, "day 32 is not carried into February"},
    {2000, INT16MAX, INT16MAX, 0, "the largest month and day"},
};

TEST(DateSerial, EdgeCasesThroughTheExportAndTheInlineRule) {
  for (const DateSerial& f : DATESERIALS) {
    for (const Case& c : CASES) {
      SCOPED_TRACE(testing::Message() << f.name << ' ' << c.year << '-' << c.month << '-'
                                      << c.day << ": " << c.why);
      EXPECT_EQ(f.serial(c.year, c.month, c.day), c.serial);
      // DATEREC is filled by position: year, month, day, then the weekday. The same row is thus
      // also asked of DATETOLONG, which ties the two ways of passing a date to one wanted serial.
      const DATEREC date{c.year, c.month, c.day, 0};
      EXPECT_EQ(DATETOLONG(&date), c.serial);
    }
  }
}

// Every int16 year, and months and days from just outside their ranges
// plus the int16 extremes: LNGDATESERIAL, its inline rule and DATETOLONG
// against the literal model.  DATETOLONG reads records whose weekday is 0
// and a sentinel, which it must ignore.
TEST(DateSerial, EqualsDateToLongAndTheLiteralModelForEveryYearMonthAndDay) {
  constexpr std::int16_t EXTREMES[] = {INT16MIN, INT16MAX};
  // A value that is no weekday. If DATETOLONG let the field into its sum or its checks, the two
  // records below would give different serials.
  constexpr std::int16_t SENTINEL = -12345;
  int failures = 0;
  // Compares four answers with the model for one date. The captured failure count is shared by
  // every call, and the year loop reads it to stop early.
  const auto check = [&](std::int16_t year, std::int16_t month, std::int16_t day) {
    const DATEREC date{year, month, day, 0};
    const DATEREC withSentinel{year, month, day, SENTINEL};
    const std::int32_t want = model::DATETOLONG(date);
    const std::int32_t viaRecord = DATETOLONG(&date);
    const std::int32_t viaSentinelRecord = DATETOLONG(&withSentinel);
    const std::int32_t exported = LNGDATESERIAL(year, month, day);
    const std::int32_t internal = mirval16::dateSerial(year, month, day);
    if (viaRecord != want || viaSentinelRecord != want || exported != want || internal != want) {
      ADD_FAILURE() << year << '-' << month << '-' << day << ": LNGDATESERIAL " << exported
                    << ", inline " << internal << ", DATETOLONG " << viaRecord << " (weekday "
                    << SENTINEL << ": " << viaSentinelRecord << "), the model " << want;
      ++failures;
    }
  };
  // The counter is an int32 because an int16 could not pass INT16MAX, so the loop would never end.
  // The failure limit is tested only between years, so the year in which the tenth failure falls
  // is still finished.
  for (std::int32_t year = INT16MIN; year <= INT16MAX && failures < 10; ++year) {
    const auto y = static_cast<std::int16_t>(year);
    // Months -1 to 14 and the two extremes make 18 values, days -1 to 33 and the two extremes make
    // 37, so each year takes 18 * 37 = 666 checks.
    for (std::int16_t month = -1; month <= 14; ++month) {
      for (std::int16_t day = -1; day <= 33; ++day) check(y, month, day);
      for (std::int16_t day : EXTREMES) check(y, month, day);
    }
    // The extreme months get the same days as the ordinary ones, so an extreme month also meets
    // days that are valid in themselves.
    for (std::int16_t month : EXTREMES) {
      for (std::int16_t day = -1; day <= 33; ++day) check(y, month, day);
      for (std::int16_t day : EXTREMES) check(y, month, day);
    }
  }
}

}  // namespace
