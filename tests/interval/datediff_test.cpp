// LNGDATEDIFF2 and LNGDATEDIFF: the cases that matter, every serial
// against the standard library and, with every code, against the literal
// model, the int32 extremes, and that swapping the serials negates the
// count.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "failures.hpp"
#include "interval/datediff.hpp"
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
  std::int32_t serial1;
  std::int32_t serial2;
  std::int32_t want;
  const char* why;
};

const Case CASES[] = {
    // Days; "Y" counts days too.
    {IV_DAY, 36584, 36586, 2, "2000-02-28 to 2000-03-01 across the leap day"},
    {IV_DAY, 36586, 36584, -2, "and back"},
    {IV_DAY, 60, 61, 1, "1900-02-28 to 1900-03-01: no leap day in 1900"},
    {IV_DAYOFYEAR, 36584, 36586, 2, "IV_DAYOFYEAR counts days"},
    {IV_DAY, 1, 2958465, 2958464, "the whole range"},
    // Whole weeks, truncated toward zero in both directions.
    {IV_WEEKDAY, 44927, 44940, 1, "13 days are 1 whole week"},
    {IV_WEEKDAY, 44940, 44927, -1, "-13 days are -1 week, not -2"},
    {IV_WEEKDAY, 44927, 44933, 0, "6 days"},
    {IV_WEEKDAY, 44927, 44934, 1, "7 days"},
    {IV_WEEKDAY, 44926, 44927, 0, "Saturday to Sunday is no whole week"},
    {IV_WEEKDAY, 1, 2958465, 422637, "the whole range"},
    // Calendar weeks: the Sundays after the first serial up to the second.
    {IV_WEEK, 44926, 44927, 1, "Saturday 2022-12-31 to Sunday 2023-01-01 crosses a Sunday"},
    {IV_WEEK, 44927, 44933, 0, "Sunday to Saturday of one week"},
    {IV_WEEK, 44927, 44934, 1, "Sunday to Sunday: the Sunday on the first serial does not count"},
    {IV_WEEK, 44928, 44933, 0, "Monday to Saturday"},
    {IV_WEEK, 44928, 44934, 1, "Monday to Sunday"},
    {IV_WEEK, 44933, 44948, 3, "Saturday 2023-01-07 to Sunday 2023-01-22"},
    {IV_WEEK, 44927, 44926, -1, "Sunday back to Saturday"},
    {IV_WEEK, 44934, 44933, -1, "Sunday back to the Saturday before"},
    {IV_WEEK, 1, 2958465, 422637, "the whole range"},
    // Years, quarters and months count the boundaries crossed.
    {IV_YEAR, 36891, 36892, 1, "2000-12-31 to 2001-01-01"},
    {IV_YEAR, 36526, 36891, 0, "2000-01-01 to 2000-12-31"},
    {IV_YEAR, 36892, 36891, -1, "back over New Year"},
    {IV_YEAR, 36585, 36950, 1, "2000-02-29 to 2001-02-28"},
    {IV_YEAR, 1, 2958465, 8100, "the whole range"},
    {IV_MONTH, 36556, 36557, 1, "2000-01-31 to 2000-02-01"},
    {IV_MONTH, 36526, 36556, 0, "within January"},
    {IV_MONTH, 36525, 36526, 1, "1999-12-31 to 2000-01-01"},
    {IV_MONTH, 36526, 36891, 11, "first to last day of 2000"},
    {IV_MONTH, 36479, 36932, 15, "1999-11-15 to 2001-02-10"},
    {IV_MONTH, 36932, 36479, -15, "and back"},
    {IV_MONTH, 1, 2958465, 97200, "the whole range"},
    {IV_QUARTER, 36616, 36617, 1, "2000-03-31 to 2000-04-01"},
    {IV_QUARTER, 36526, 36616, 0, "within the first quarter"},
    {IV_QUARTER, 36526, 36891, 3, "first to last day of 2000"},
    {IV_QUARTER, 36525, 36526, 1, "1999-12-31 to 2000-01-01"},
    {IV_QUARTER, 36479, 36932, 5, "1999-11-15 to 2001-02-10"},
    {IV_QUARTER, 36932, 36479, -5, "and back"},
    {IV_QUARTER, 1, 2958465, 32400, "the whole range"},
    // Equal serials.
    {IV_WEEK, 44927, 44927, 0, "a Sunday against itself"},
    {IV_YEAR, 44927, 44927, 0, "a serial against itself"},
    // Serials beyond the range convert up to 9999999.
    {IV_YEAR, 1, 9999999, 27380, "1899 to 29279"},
    {IV_MONTH, 2958465, 2958466, 1, "9999-12-31 to 10000-01-01"},
    // A calendar count has no answer for a serial that does not convert.
    {IV_YEAR, 1, 10000000, 0, "10000000 does not convert (not -1899 from a cleared record)"},
    {IV_MONTH, 0, 36526, 0, "serial 0 does not convert"},
    {IV_QUARTER, -1, 36526, 0, "nor does -1"},
    {IV_YEAR, INT32MIN, INT32MAX, 0, "nor the int32 extremes"},
    // Day and week counts are exact for every pair of int32 serials; a
    // count that does not fit 32 bits has no answer.
    {IV_DAY, 0, INT32MAX, INT32MAX, "the largest count"},
    {IV_DAY, -1, INT32MAX, 0, "2^31 does not fit"},
    {IV_DAY, INT32MAX, -1, INT32MIN, "-2^31 does"},
    {IV_DAY, INT32MIN, INT32MAX, 0, "2^32 - 1 does not"},
    {IV_DAY, INT32MAX, INT32MIN, 0, "nor -(2^32 - 1)"},
    {IV_DAY, -5, 5, 10, "serials below 1 count like any others"},
    {IV_DAYOFYEAR, INT32MIN, -1, INT32MAX, "from the smallest serial"},
    {IV_WEEKDAY, INT32MIN, INT32MAX, 613566756, "(2^32 - 1) / 7, which 32 bits could not take"},
    {IV_WEEKDAY, INT32MAX, INT32MIN, -613566756, "and back"},
    {IV_WEEK, INT32MIN, INT32MAX, 613566757, "every Sunday of int32: the weekday is a true one everywhere"},
    {IV_WEEK, INT32MAX, INT32MIN, -613566757, "and back"},
    {IV_WEEK, -1, 1, 1, "1899-12-29 to 1899-12-31 crosses Sunday 1899-12-31"},
    {IV_WEEK, -7, 0, 1, "Saturday 1899-12-23 to Saturday 1899-12-30 crosses Sunday 1899-12-24"},
    {IV_WEEK, -8, -6, 1, "Friday to Sunday 1899-12-24"},
    // Codes that name no interval.
    {IV_NONE, 1, 2958465, 0, "IV_NONE"},
    {-1, 1, 2958465, 0, "code -1"},
    {8, 1, 2958465, 0, "code 8"},
    {100, 1, 2958465, 0, "code 100"},
    {32767, 1, 2958465, 0, "code 32767"},
};

TEST(DateDiff, CasesThroughTheInternalFunctionTheExportAndTheModel) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(mirval16::dateDiff(c.code, c.serial1, c.serial2), c.want);
    EXPECT_EQ(LNGDATEDIFF2(c.code, c.serial1, c.serial2), c.want);
    EXPECT_EQ(model::LNGDATEDIFF2(c.code, c.serial1, c.serial2), c.want);
  }
}

// The standard library's calendar for every serial of the range and a
// margin after it: year, month and weekday (0 = Sunday).
struct ChronoDate {
  std::int16_t year;
  std::int8_t month;
  std::int8_t weekday;
};

const std::vector<ChronoDate>& chronoDates() {
  static const std::vector<ChronoDate> dates = [] {
    std::vector<ChronoDate> all(MAXSERIAL + 366 + 1);
    for (std::int32_t serial = 1; serial < static_cast<std::int32_t>(all.size()); ++serial) {
      const std::chrono::year_month_day date = reference::dateOf(serial);
      all[serial] = {static_cast<std::int16_t>(static_cast<int>(date.year())),
                     static_cast<std::int8_t>(static_cast<unsigned>(date.month())),
                     static_cast<std::int8_t>(std::chrono::weekday{reference::daysOf(serial)}.c_encoding())};
    }
    return all;
  }();
  return dates;
}

// Every count from the standard library's calendar: days, whole weeks,
// Sundays crossed (from the Sunday that begins each serial's week), years,
// quarters and months.
std::int32_t chronoCount(std::int16_t code, std::int32_t a, std::int32_t b) {
  const ChronoDate& da = chronoDates()[a];
  const ChronoDate& db = chronoDates()[b];
  const int years = db.year - da.year;
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      return b - a;
    case IV_WEEKDAY:
      return (b - a) / 7;
    case IV_WEEK:
      return ((b - db.weekday) - (a - da.weekday)) / 7;
    case IV_YEAR:
      return years;
    case IV_QUARTER:
      return 4 * years + (db.month - 1) / 3 - (da.month - 1) / 3;
    case IV_MONTH:
      return 12 * years + db.month - da.month;
    default:
      return 0;
  }
}

// The calendar counts and the calendar weeks; days and whole weeks are
// plain arithmetic on the serials, checked against the model below.
TEST(DateDiff, EveryPairAtTheseOffsetsAgreesWithTheStandardLibrary) {
  Failures failures;
  for (std::int32_t a = 1; a <= MAXSERIAL && failures.more(); ++a) {
    // The mirror serial makes every distance occur.
    for (const std::int32_t b : {a + 1, a - 1, a + 7, a - 13, a + 92, a + 366, MAXSERIAL + 1 - a}) {
      if (b < 1) continue;
      for (const std::int16_t code : {IV_YEAR, IV_QUARTER, IV_MONTH, IV_WEEK}) {
        failures.check(LNGDATEDIFF2(code, a, b), chronoCount(code, a, b), [&] {
          return "code " + std::to_string(code) + " from " + std::to_string(a) + " to " + std::to_string(b);
        });
      }
    }
  }
}

// Every code from IV_NONE to one beyond IV_QUARTER (the two that give 0
// included).
constexpr std::int16_t FIRSTCODE = IV_NONE;
constexpr std::int16_t LASTCODE = IV_QUARTER + 1;

TEST(DateDiff, EverySerialWithEveryCodeAgreesWithTheLiteralModel) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> anySerial(1, MAXSERIAL);
  Failures failures;
  for (std::int32_t a = -400; a <= 10'000'400 && failures.more(); ++a) {
    if (a == MAXSERIAL + 400) a = 9'999'600;  // the serials that convert beyond the range: only their end
    // Every code over long spans from each serial of the range: to its
    // mirror image, and to a partner drawn at random.
    if (a >= 1 && a <= MAXSERIAL) {
      const std::int32_t partners[] = {MAXSERIAL + 1 - a, anySerial(random)};
      for (std::int16_t code = FIRSTCODE; code <= LASTCODE; ++code) {
        for (const std::int32_t partner : partners) {
          failures.check(LNGDATEDIFF2(code, a, partner), model::LNGDATEDIFF2(code, a, partner), [&] {
            return "code " + std::to_string(code) + " from " + std::to_string(a) + " to " + std::to_string(partner);
          });
        }
      }
    }
    // The calendar counts across the next boundary in both directions; the
    // day and week counts, cheap in the model, at more offsets.
    for (const std::int16_t code : {IV_YEAR, IV_QUARTER, IV_MONTH}) {
      failures.check(LNGDATEDIFF2(code, a, a + 1), model::LNGDATEDIFF2(code, a, a + 1), [&] {
        return "code " + std::to_string(code) + " from " + std::to_string(a) + " to the next";
      });
      failures.check(LNGDATEDIFF2(code, a + 1, a), model::LNGDATEDIFF2(code, a + 1, a), [&] {
        return "code " + std::to_string(code) + " to " + std::to_string(a) + " from the next";
      });
    }
    for (const std::int32_t offset : {1, -1, 6, -6, 7, -7, 8, -8, 13, -13}) {
      for (const std::int16_t code : {IV_WEEKDAY, IV_WEEK}) {
        failures.check(LNGDATEDIFF2(code, a, a + offset), model::LNGDATEDIFF2(code, a, a + offset), [&] {
          return "code " + std::to_string(code) + " from " + std::to_string(a) + " by " + std::to_string(offset);
        });
      }
    }
    // To the int32 extremes, in both directions, where the day count may
    // not fit 32 bits.
    for (const std::int16_t code : {IV_DAY, IV_WEEK}) {
      failures.check(LNGDATEDIFF2(code, a, INT32MAX), model::LNGDATEDIFF2(code, a, INT32MAX), [&] {
        return "code " + std::to_string(code) + " from " + std::to_string(a) + " to the largest int32";
      });
      failures.check(LNGDATEDIFF2(code, INT32MIN, a), model::LNGDATEDIFF2(code, INT32MIN, a), [&] {
        return "code " + std::to_string(code) + " to " + std::to_string(a) + " from the smallest int32";
      });
    }
  }
}

TEST(DateDiff, ARandomSampleOfAllPairsAgreesWithTheLiteralModel) {
  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::int32_t> anyInt32(INT32MIN, INT32MAX);
  std::uniform_int_distribution<std::int32_t> converts(-5, 10'000'005);
  std::uniform_int_distribution<int> anyCode(-2, 9);
  Failures failures;
  for (int i = 0; i < 1'000'000 && failures.more(); ++i) {
    const auto code = static_cast<std::int16_t>(anyCode(random));
    const bool wide = i % 2 == 0;
    const std::int32_t a = wide ? anyInt32(random) : converts(random);
    const std::int32_t b = wide ? anyInt32(random) : converts(random);
    failures.check(LNGDATEDIFF2(code, a, b), model::LNGDATEDIFF2(code, a, b), [&] {
      return "code " + std::to_string(code) + " from " + std::to_string(a) + " to " + std::to_string(b);
    });
  }
}

// Swapping the serials negates the count; -2^31, the one count whose
// negation int32 cannot hold, is left out.
void expectSwapNegates(std::int32_t a, std::int32_t b, int firstCode, int lastCode, Failures& failures) {
  for (int code = firstCode; code <= lastCode; ++code) {
    const auto c = static_cast<std::int16_t>(code);
    const std::int32_t forward = LNGDATEDIFF2(c, a, b);
    if (forward == INT32MIN) continue;
    failures.check(LNGDATEDIFF2(c, b, a), -forward, [&] {
      return "code " + std::to_string(code) + " between " + std::to_string(a) + " and " + std::to_string(b);
    });
  }
}

TEST(DateDiff, SwappingTheSerialsNegatesTheCountForEveryCode) {
  Failures failures;
  for (std::int32_t a = 1; a <= MAXSERIAL && failures.more(); ++a) {
    expectSwapNegates(a, a + 1, IV_YEAR, IV_QUARTER, failures);
    expectSwapNegates(a, MAXSERIAL + 1 - a, IV_YEAR, IV_QUARTER, failures);
  }
  // Every code, codes that name no interval included, on all of int32.
  std::mt19937 random(20261224);
  std::uniform_int_distribution<std::int32_t> anyInt32(INT32MIN, INT32MAX);
  std::uniform_int_distribution<std::int32_t> converts(-5, 10'000'005);
  for (int i = 0; i < 300'000 && failures.more(); ++i) {
    expectSwapNegates(anyInt32(random), anyInt32(random), -1, 8, failures);
    const std::int32_t a = converts(random);
    expectSwapNegates(a, converts(random), -1, 8, failures);
    expectSwapNegates(a, a, -1, 8, failures);
  }
}

TEST(DateDiff, TheStringExportGivesWhatTheTwinGivesForTheStringsCode) {
  EXPECT_EQ(LNGDATEDIFF("ww", 44926, 44927), 1) << "Saturday to Sunday in lower case";
  EXPECT_EQ(LNGDATEDIFF("D   ", 36584, 36586), 2) << "trailing spaces are trimmed";
  EXPECT_EQ(LNGDATEDIFF(" D", 36584, 36586), 0) << "leading spaces are not";
  for (const interval_strings::Row& row : interval_strings::ROWS) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    for (const Case& c : CASES) {
      EXPECT_EQ(LNGDATEDIFF(row.text, c.serial1, c.serial2), LNGDATEDIFF2(row.other, c.serial1, c.serial2));
    }
  }
}

}  // namespace
