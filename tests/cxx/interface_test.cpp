// The C++ interface against the C interface it wraps, through the shared
// library as a C++ host links it: the same answers for every serial, and
// the standard library's calendar for its std::chrono conversions.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <type_traits>

#include "mirval16.hpp"
#include "reference.hpp"

namespace {

using namespace std::chrono;
using mirval16::interval;

struct Named {
  interval iv;
  std::int16_t code;
  const char* string;
};

constexpr std::array<Named, 7> INTERVALS{{
    {interval::year, IV_YEAR, "yyyy"},
    {interval::month, IV_MONTH, "m"},
    {interval::day, IV_DAY, "D"},
    {interval::weekday, IV_WEEKDAY, "w"},
    {interval::day_of_year, IV_DAYOFYEAR, "Y"},
    {interval::week, IV_WEEK, "WW"},
    {interval::quarter, IV_QUARTER, "q"},
}};

// Nothing in the interface throws.
static_assert(noexcept(mirval16::serial_of(std::declval<year_month_day>())));
static_assert(noexcept(mirval16::serial_of(std::declval<sys_days>())));
static_assert(noexcept(mirval16::serial_of(std::declval<const DATEREC&>())));
static_assert(noexcept(mirval16::serial_of(std::int16_t{}, std::int16_t{}, std::int16_t{})));
static_assert(noexcept(mirval16::date_of(1)));
static_assert(noexcept(mirval16::year_month_day_of(1)));
static_assert(noexcept(mirval16::sys_days_of(1)));
static_assert(noexcept(mirval16::weekday_of(1)));
static_assert(noexcept(mirval16::add(interval::day, 1, 1)));
static_assert(noexcept(mirval16::diff(interval::day, 1, 1)));
static_assert(noexcept(mirval16::part(interval::day, 1)));
static_assert(noexcept(mirval16::add("d", 1, 1)));
static_assert(noexcept(mirval16::split(1)));
static_assert(noexcept(mirval16::year(1)));
static_assert(std::is_same_v<std::underlying_type_t<interval>, std::int16_t>);

TEST(Interface, TheHeadersExampleHolds) {
  const auto s = mirval16::serial_of(2000y / January / 31);
  ASSERT_EQ(s, 36556);
  const auto t = mirval16::add(interval::month, 1, *s);
  ASSERT_EQ(t, 36585);
  EXPECT_EQ(mirval16::year_month_day_of(*t), 2000y / February / 29);
  EXPECT_EQ(mirval16::part(interval::week, 36891), 54);
  EXPECT_EQ(mirval16::serial_of(1900y / February / 29), std::nullopt);
}

TEST(Interface, EveryIntervalIsItsCodeAndAnswersAsItsString) {
  for (const Named& n : INTERVALS) {
    SCOPED_TRACE(n.string);
    EXPECT_EQ(static_cast<std::int16_t>(n.iv), n.code);
    for (const std::int32_t serial : {1, 2, 61, 36526, 36556, 36891, 2958465}) {
      for (const std::int32_t number : {-1, 0, 1, 13, -400}) {
        const std::int32_t c = LNGDATEADD2(n.code, number, serial);
        const auto cxx = mirval16::add(n.iv, number, serial);
        EXPECT_EQ(cxx.value_or(0), c);
        EXPECT_EQ(cxx.has_value(), c != 0);
        EXPECT_EQ(mirval16::add(n.string, number, serial), cxx);
      }
      EXPECT_EQ(mirval16::diff(n.iv, serial, 44927), LNGDATEDIFF2(n.code, serial, 44927));
      EXPECT_EQ(mirval16::diff(n.string, serial, 44927), LNGDATEDIFF2(n.code, serial, 44927));
      EXPECT_EQ(mirval16::part(n.iv, serial), LNGDATEPART2(n.code, serial));
      EXPECT_EQ(mirval16::part(n.string, serial), mirval16::part(n.iv, serial));
    }
  }
  EXPECT_EQ(mirval16::add("mm", 1, 36526), std::nullopt) << "an unknown string has no answer";
  EXPECT_EQ(mirval16::part("", 36526), std::nullopt);
  EXPECT_EQ(mirval16::diff("x", 1, 2), 0);
}

// Every part of every serial of the range through the enum, and none
// outside it.
TEST(Interface, PartsOfEverySerialAreTheCInterfaces) {
  int failures = 0;
  for (std::int32_t serial = 1; serial <= mirval16::max_serial && failures < 10; ++serial) {
    for (const Named& n : INTERVALS) {
      const std::optional<std::int32_t> got = mirval16::part(n.iv, serial);
      if (!got || *got != LNGDATEPART2(n.code, serial)) {
        ADD_FAILURE() << n.string << " of " << serial;
        ++failures;
      }
    }
  }
  for (const std::int32_t serial : {0, -1, mirval16::max_serial + 1, INT32_MIN, INT32_MAX}) {
    for (const Named& n : INTERVALS) {
      EXPECT_EQ(mirval16::part(n.iv, serial), std::nullopt) << n.string << " of " << serial;
    }
  }
}

// Serials to std::chrono and back against the standard library's own
// calendar, and the C functions they wrap: every serial of the range, and
// beyond 9999-12-31 (where only the conversion to a date reaches) one day in
// 97 and the last week.
TEST(Interface, EverySerialConvertsLikeTheStandardLibrary) {
  constexpr std::int32_t STRIDE = 97;
  constexpr std::int32_t LASTWEEK = mirval16::max_convertible - 6;
  int failures = 0;
  for (std::int32_t serial = 1; serial <= mirval16::max_convertible && failures < 10;
       serial += serial <= mirval16::max_serial || serial >= LASTWEEK ? 1 : STRIDE) {
    const year_month_day want = reference::dateOf(serial);
    const std::optional<year_month_day> ymd = mirval16::year_month_day_of(serial);
    const std::optional<sys_days> days = mirval16::sys_days_of(serial);
    const std::optional<weekday> wd = mirval16::weekday_of(serial);
    const std::optional<mirval16::year_month_day_parts> parts = mirval16::split(serial);
    const std::optional<std::int32_t> back = mirval16::serial_of(want);
    const bool inRange = serial <= mirval16::max_serial;
    const bool ok = ymd == want && days == reference::daysOf(serial) &&
                    wd == weekday{reference::daysOf(serial)} && parts &&
                    parts->year == static_cast<int>(want.year()) &&
                    parts->month == static_cast<int>(static_cast<unsigned>(want.month())) &&
                    parts->day == static_cast<int>(static_cast<unsigned>(want.day())) &&
                    mirval16::year(serial) == parts->year &&
                    mirval16::month(serial) == parts->month &&
                    mirval16::day(serial) == parts->day &&
                    back == (inRange ? std::optional<std::int32_t>{serial} : std::nullopt) &&
                    mirval16::serial_of(reference::daysOf(serial)) == back;
    if (!ok) {
      ADD_FAILURE() << "serial " << serial;
      ++failures;
    }
  }
}

TEST(Interface, NoAnswerIsNullopt) {
  for (const std::int32_t serial : {0, -1, 10000000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(serial);
    EXPECT_EQ(mirval16::date_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::year_month_day_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::sys_days_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::weekday_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::split(serial), std::nullopt);
    EXPECT_EQ(mirval16::year(serial), std::nullopt);
    EXPECT_EQ(mirval16::month(serial), std::nullopt);
    EXPECT_EQ(mirval16::day(serial), std::nullopt);
  }
  EXPECT_EQ(mirval16::serial_of(1899y / December / 30), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(10000y / January / 1), std::nullopt)
      << "only LONGTODATE reaches it";
  EXPECT_EQ(mirval16::serial_of(2001y / February / 29), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(year{2000} / 13 / 1), std::nullopt) << "not normalised";
  EXPECT_EQ(mirval16::serial_of(std::int16_t{2000}, std::int16_t{1}, std::int16_t{32}),
            std::nullopt);
  EXPECT_EQ(mirval16::serial_of(DATEREC{1900, 2, 29, 0}), std::nullopt);
  EXPECT_EQ(mirval16::add(interval::day, 1, mirval16::max_serial), std::nullopt);
  EXPECT_EQ(mirval16::add(interval::month, -1, 16), std::nullopt) << "1899-12-15";

  EXPECT_EQ(mirval16::serial_of(DATEREC{2079, 6, 6, 0}), 65537);
  EXPECT_EQ(mirval16::serial_of(std::int16_t{1899}, std::int16_t{12}, std::int16_t{31}), 1);
  EXPECT_EQ(mirval16::diff(interval::year, 1, mirval16::max_serial), 8100);
  EXPECT_EQ(mirval16::diff(interval::day, 44927, 44927), 0) << "0 is an answer of diff";
}

}  // namespace
