// The calendar rules: leap years, weekdays and the month-length table.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <numeric>

#include "calendar/leapyear.hpp"
#include "calendar/monthdays.hpp"
#include "calendar/weekday.hpp"
#include "literal_model.hpp"

namespace {

// Compares leap years with the standard library, and weekdays and month lengths with the model.
// The sweeps use ASSERT, so each ends at its first mismatch. The month table is shared state
// guarded by TABLEREADY, which is why its test builds it before reading and then resets and
// rebuilds it.
TEST(IsLeapYear, AgreesWithTheStandardLibraryForEveryInt16Year) {
  // The counter is wider than int16, which could not step past 32767 to end the loop.
  for (std::int32_t year = std::numeric_limits<std::int16_t>::min();
       year <= std::numeric_limits<std::int16_t>::max(); ++year) {
    const DATEREC date{static_cast<std::int16_t>(year), 0, 0, 0};
    const std::int16_t want =
        std::chrono::year{static_cast<int>(year)}.is_leap() ? MIRVAL16_TRUE : MIRVAL16_FALSE;
    ASSERT_EQ(mirval16::ISLEAPYEAR(&date), want) << year;
  }
}

TEST(SerialWeekday, IsTheCalendarWeekdayForEverySerialIncludingBelowOne) {
  for (std::int32_t serial = -10'000'000; serial <= 10'000'000; ++serial) {
    ASSERT_EQ(mirval16::SERIALWEEKDAY(serial), model::SERIALWEEKDAY(serial)) << serial;
  }
  // Sixty-four serials at each extreme cover every remainder modulo 7 where 32-bit arithmetic is
  // closest to overflow.
  for (std::int32_t offset = 0; offset < 64; ++offset) {
    const std::int32_t low = std::numeric_limits<std::int32_t>::min() + offset;
    const std::int32_t high = std::numeric_limits<std::int32_t>::max() - offset;
    EXPECT_EQ(mirval16::SERIALWEEKDAY(low), model::SERIALWEEKDAY(low)) << low;
    EXPECT_EQ(mirval16::SERIALWEEKDAY(high), model::SERIALWEEKDAY(high)) << high;
  }
}

TEST(SerialWeekday, TheShortFormForConvertibleSerialsGivesTheSameForEachOfThem) {
  for (std::int32_t serial = 1; serial <= mirval16::MAXCONVERTIBLE; ++serial) {
    ASSERT_EQ(mirval16::convertibleWeekday(serial), model::SERIALWEEKDAY(serial)) << serial;
  }
}

// The ASSERT on the flag leaves only this helper, not the calling test, but it keeps an unbuilt
// table from being read here.
void expectTableAsListed() {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
  for (int m = 0; m < mirval16::MONTHROWS; ++m) {
    for (int leap = 0; leap < mirval16::LEAPCOLUMNS; ++leap) {
      EXPECT_EQ(mirval16::monthDays(m, leap), model::MONTHDAYS[m][leap]) << m << ' ' << leap;
    }
  }
  // The sums check the listed lengths themselves, independently of the model; row 0 is no month
  // and stays out.
  std::int32_t common = 0;
  std::int32_t leap = 0;
  for (int m = 1; m < mirval16::MONTHROWS; ++m) {
    common += mirval16::monthDays(m, 0);
    leap += mirval16::monthDays(m, 1);
  }
  EXPECT_EQ(common, 365);
  EXPECT_EQ(leap, 366);
}

TEST(MonthDays, HoldsTheMonthLengthsAfterTheBuildAndTheSameAfterARebuild) {
  mirval16::ensureMonthDays();
  expectTableAsListed();
  EXPECT_EQ(mirval16::monthDays(2, 0), 28);
  EXPECT_EQ(mirval16::monthDays(2, 1), 29);
  EXPECT_EQ(mirval16::monthDays(0, 0), 0);
  EXPECT_EQ(mirval16::monthDays(0, 1), 0);

  // INITCONSTANTS clears the flag, and the helper then requires it to be set again, so
  // BUILDMONTHDAYS has to publish the table as well as fill it.
  mirval16::INITCONSTANTS();
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  mirval16::BUILDMONTHDAYS();
  expectTableAsListed();
}

}  // namespace
