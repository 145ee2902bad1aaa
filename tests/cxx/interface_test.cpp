// The C++ interface against the C interface it wraps, through the shared
// library as a C++ host links it: the same answers for every serial, and
// the standard library's calendar for its std::chrono conversions.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "mirval16.hpp"
#include "reference.hpp"

namespace {

using namespace std::chrono;
using mirval16::interval;

// One interval in its three spellings: the enum value, the C code and the string. The tests loop
// over these to hold the overloads to the same answers.
struct Named {
  interval iv;
  std::int16_t code;
  const char* string;
};

// The strings mix upper and lower case ("D", "Y", "WW" beside "m", "q"), so each loop that passes
// n.string also checks that the case of the letters makes no difference.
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
// std::declval serves only in unevaluated operands such as noexcept and decltype, so these lines
// check the declarations at compile time and run nothing.
static_assert(noexcept(mirval16::serial_of(std::declval<sys_days>())));
static_assert(noexcept(mirval16::serial_of(std::declval<const DATEREC&>())));
static_assert(noexcept(mirval16::serial_of(std::declval<year_month_day_last>())));
static_assert(noexcept(mirval16::serial_of(std::declval<local_days>())));
static_assert(noexcept(mirval16::serial_of(std::int16_t{}, std::int16_t{}, std::int16_t{})));
// Three different integer types in one call, unlike the int16_t call above, so this is the form
// that takes any integers.
static_assert(noexcept(mirval16::serial_of(0LL, 0u, 0)));
static_assert(noexcept(mirval16::date_of(1)));
static_assert(noexcept(mirval16::year_month_day_of(1)));
static_assert(noexcept(mirval16::sys_days_of(1)));
static_assert(noexcept(mirval16::local_days_of(1)));
static_assert(noexcept(mirval16::weekday_of(1)));
static_assert(noexcept(mirval16::add(interval::day, 1, 1)));
static_assert(noexcept(mirval16::diff(interval::day, 1, 1)));
static_assert(noexcept(mirval16::part(interval::day, 1)));
static_assert(noexcept(mirval16::add("d", 1, 1)));
static_assert(noexcept(mirval16::add(interval::day, 1, std::declval<year_month_day>())));
// The two dates of diff may be of different chrono types.
static_assert(noexcept(mirval16::diff(interval::day, std::declval<sys_days>(),
                                      std::declval<year_month_day_last>())));
static_assert(noexcept(mirval16::part(interval::day, std::declval<local_days>())));
static_assert(noexcept(mirval16::split(1)));
static_assert(noexcept(mirval16::year_of(1)));
static_assert(noexcept(mirval16::month_of(1)));
static_assert(noexcept(mirval16::day_of(1)));
// add on a chrono date gives a date of the same kind.
static_assert(std::is_same_v<decltype(mirval16::add(interval::day, 1, std::declval<year_month_day>())),
                             std::optional<year_month_day>>);
// A year_month_day_last comes back as a plain year_month_day, because the date reached need not be
// the last of its month: February 29, 2000 plus a month is March 29.
static_assert(std::is_same_v<decltype(mirval16::add(interval::day, 1, std::declval<year_month_day_last>())),
                             std::optional<year_month_day>>);
static_assert(std::is_same_v<decltype(mirval16::add(interval::day, 1, std::declval<sys_days>())),
                             std::optional<sys_days>>);
static_assert(std::is_same_v<decltype(mirval16::add(interval::day, 1, std::declval<local_days>())),
                             std::optional<local_days>>);
// The enum is as wide as the C interface's interval code, so casting an enumerator to that code
// loses nothing.
static_assert(std::is_same_v<std::underlying_type_t<interval>, std::int16_t>);

TEST(Interface, TheHeadersExampleHolds) {
  const auto s = mirval16::serial_of(2000y / January / 31);
  // ASSERT_EQ rather than EXPECT_EQ, since the next step reads *s: a missing value has to end the
  // test here.
  ASSERT_EQ(s, 36556);
  const auto t = mirval16::add(interval::month, 1, *s);
  // January 31 plus a month has no February 31 to land on, so the day is cut to the month's last:
  // 36556 + 29 = 36585, February 29.
  ASSERT_EQ(t, 36585);
  EXPECT_EQ(mirval16::year_month_day_of(*t), 2000y / February / 29);
  // 36891 is 2000-12-31, day 366 of a leap year that began on a Saturday. Week 1 therefore holds a
  // single day, and the last Sunday of December opens week 54, the highest week number there is.
  EXPECT_EQ(mirval16::part(interval::week, 36891), 54);
  EXPECT_EQ(mirval16::serial_of(1900y / February / 29), std::nullopt);
}

TEST(Interface, EveryIntervalIsItsCodeAndAnswersAsItsString) {
  for (const Named& n : INTERVALS) {
    SCOPED_TRACE(n.string);
    EXPECT_EQ(static_cast<std::int16_t>(n.iv), n.code);
    // The edges of the range and dates with a twist: 1 is 1899-12-31, 2 is 1900-01-01, 61 is
    // 1900-03-01 (1900 had no February 29), 36556 is the 31st of a month, 36891 lies in a week 54
    // and 2958465 is 9999-12-31.
    for (const std::int32_t serial : {1, 2, 61, 36526, 36556, 36891, 2958465}) {
      // From the first and last serials some of these moves leave the range, so the cases without
      // an answer are compared too, such as -1 day from serial 1.
      for (const std::int32_t number : {-1, 0, 1, 13, -400}) {
        const std::int32_t c = LNGDATEADD2(n.code, number, serial);
        const auto cxx = mirval16::add(n.iv, number, serial);
        EXPECT_EQ(cxx.value_or(0), c);
        // The C function returns 0 for no answer. Serials start at 1, so 0 can't be a date
        // reached, and it must match an empty optional exactly.
        EXPECT_EQ(cxx.has_value(), c != 0);
        EXPECT_EQ(mirval16::add(n.string, number, serial), cxx);
      }
      // 44927 is 2023-01-01, a Sunday. The serials lie on both sides of it, so counts of both
      // signs are compared.
      EXPECT_EQ(mirval16::diff(n.iv, serial, 44927), LNGDATEDIFF2(n.code, serial, 44927));
      EXPECT_EQ(mirval16::diff(n.string, serial, 44927), LNGDATEDIFF2(n.code, serial, 44927));
      EXPECT_EQ(mirval16::part(n.iv, serial), LNGDATEPART2(n.code, serial));
      EXPECT_EQ(mirval16::part(n.string, serial), mirval16::part(n.iv, serial));
    }
  }
  EXPECT_EQ(mirval16::add("mm", 1, 36526), std::nullopt) << "an unknown string has no answer";
  EXPECT_EQ(mirval16::part("", 36526), std::nullopt);
  // Unlike add and part, diff with an unknown string gives 0, the same value as for two equal
  // dates; a caller can't tell the two apart by the result.
  EXPECT_EQ(mirval16::diff("x", 1, 2), 0);
}

// Every part of every serial of the range through the enum, and none
// outside it.
TEST(Interface, PartsOfEverySerialAreTheCInterfaces) {
  // The count ends the loop soon after ten failures, so a general break doesn't print a message
  // for each of nearly three million serials. It is tested once per serial, so the intervals of
  // the last serial can add a few more.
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
  // The neighbours of the range on both sides, and the int32 extremes, where arithmetic on the
  // serial before a range check could overflow.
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
    // The way back starts from the reference date, not from the library's own result, so two
    // errors that cancel each other can't pass as a round trip.
    const std::optional<std::int32_t> back = mirval16::serial_of(want);
    // The two directions have different limits: serial 2958466 still converts to 10000-01-01, but
    // that date has no serial, so from there on the way back must give nullopt.
    const bool inRange = serial <= mirval16::max_serial;
    // The order matters: parts is tested before parts->year and the others read it, and && stops
    // at the first false term.
    const bool ok = ymd == want && days == reference::daysOf(serial) &&
                    wd == weekday{reference::daysOf(serial)} && parts &&
                    parts->year == static_cast<int>(want.year()) &&
                    parts->month == static_cast<int>(static_cast<unsigned>(want.month())) &&
                    parts->day == static_cast<int>(static_cast<unsigned>(want.day())) &&
                    mirval16::year_of(serial) == parts->year &&
                    mirval16::month_of(serial) == parts->month &&
                    mirval16::day_of(serial) == parts->day &&
                    back == (inRange ? std::optional<std::int32_t>{serial} : std::nullopt) &&
                    mirval16::serial_of(reference::daysOf(serial)) == back &&
                    mirval16::serial_of(local_days{reference::daysOf(serial).time_since_epoch()}) ==
                        back &&
                    mirval16::local_days_of(serial) ==
                        local_days{reference::daysOf(serial).time_since_epoch()} &&
                    mirval16::serial_of(static_cast<int>(want.year()),
                                        static_cast<unsigned>(want.month()),
                                        static_cast<unsigned>(want.day())) == back;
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
    EXPECT_EQ(mirval16::local_days_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::year_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::month_of(serial), std::nullopt);
    EXPECT_EQ(mirval16::day_of(serial), std::nullopt);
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
  EXPECT_EQ(mirval16::diff(interval::month, 0, 44927), std::nullopt) << "serial 0 is no date";
}

// diff on serials tells a count of 0 from no answer: a row per kind of
// 0, and every serial counted against itself (a 0 each time) for the
// calendar intervals, which answer only between convertible serials.
TEST(Interface, DiffOnSerialsTellsAZeroFromNoAnswer) {
  constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
  struct Case {
    interval iv;
    std::int32_t serial1;
    std::int32_t serial2;
    std::optional<std::int32_t> want;
    const char* why;
  };
  const Case cases[] = {
      {interval::month, 36526, 36527, 0, "two days of one month: a count of 0"},
      {interval::year, 36526, 36891, 0, "2000-01-01 to 2000-12-31"},
      {interval::month, 0, 36527, std::nullopt, "serial 0 is no date"},
      {interval::quarter, 36526, mirval16::max_convertible + 1, std::nullopt, "after the last convertible serial"},
      {interval::year, mirval16::max_convertible, mirval16::max_convertible, 0, "the last convertible serial"},
      {interval::day, MIN, MAX, std::nullopt, "a day count beyond 32 bits"},
      {interval::day_of_year, MAX, MIN, std::nullopt, "the same, negative"},
      {interval::day, MIN, MIN, 0, "equal serials far outside the range"},
      {interval::day, -5, MAX - 5, MAX, "the largest day count"},
      {interval::weekday, MIN, MAX, 613566756, "whole weeks always fit"},
      {interval::week, 1, 7, 0, "1899-12-31, a Sunday, to the Saturday after: one calendar week"},
      {interval::week, MIN, MIN, 0, "equal serials far outside the range"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mirval16::diff(c.iv, c.serial1, c.serial2), c.want) << c.why;
  }
  int failures = 0;
  for (std::int32_t serial = -2; serial <= mirval16::max_convertible + 2 && failures < 10; ++serial) {
    const bool converts = serial >= mirval16::first_serial && serial <= mirval16::max_convertible;
    for (const interval iv : {interval::year, interval::quarter, interval::month}) {
      const std::optional<std::int32_t> got = mirval16::diff(iv, serial, serial);
      if (got != (converts ? std::optional<std::int32_t>{0} : std::nullopt)) {
        ADD_FAILURE() << "serial " << serial << " code " << static_cast<int>(iv);
        ++failures;
      }
    }
  }
}

// sys_days and local_days far from 1970: the serial is the day count plus
// 25569 exactly, never a count wrapped round by a conversion to a calendar
// date (which would make sys_days::max() serial 25568) or to 32 bits.
TEST(Interface, EveryDayCountHasItsOwnSerialOrNone) {
  using Count = days::rep;
  // The shift is done on an int64_t, since 1 << 31 and 1 << 32 don't fit a 32-bit int.
  constexpr std::int64_t TWO31 = std::int64_t{1} << 31;
  constexpr std::int64_t TWO32 = std::int64_t{1} << 32;
  constexpr std::int64_t EPOCH = reference::SERIALOF1970;
  // The serial that an exact sum gives, or nullopt.
  const auto want = [](std::int64_t count) -> std::optional<std::int32_t> {
    // The sum is taken in 64 bits and compared with the range before it is narrowed, so no count
    // can wrap round into a valid serial here.
    const std::int64_t serial = count + EPOCH;
    if (serial < 1 || serial > mirval16::max_serial) return std::nullopt;
    return static_cast<std::int32_t>(serial);
  };
  // The first four counts stand on either side of both limits: they give the serials 1, 0, 2958465
  // and 2958466, of which the first and third are valid. Count 0 is 1970-01-01.
  std::vector<std::int64_t> counts = {
      1 - EPOCH, -EPOCH, mirval16::max_serial - EPOCH, mirval16::max_serial - EPOCH + 1,
      0, 24'000'000, -24'000'000,  // years beyond +-32767, where year_month_day wraps round
      -TWO31, -TWO31 + 1, TWO31 - 1, -TWO31 - EPOCH + 36526, TWO31 - EPOCH - 1};
  // The width of days::rep is up to the standard library. Where it has only 32 bits, these counts
  // can't be held, and the cast to Count below would change them.
  if constexpr (std::numeric_limits<Count>::max() > INT32_MAX) {
    // A 32-bit serial would wrap these round to 36526 (2000-01-01).
    for (const std::int64_t k : {TWO31, TWO32 - EPOCH + 36526, -TWO32 - EPOCH + 36526,
                                 2 * TWO32 - EPOCH + 36526}) {
      counts.push_back(k);
    }
  }
  for (const std::int64_t count : counts) {
    SCOPED_TRACE(count);
    const days d{static_cast<Count>(count)};
    EXPECT_EQ(mirval16::serial_of(sys_days{d}), want(count));
    EXPECT_EQ(mirval16::serial_of(local_days{d}), want(count));
  }
  // These extremes are not in counts because want's own sum would overflow on a 64-bit maximum.
  // The expected answer is written out as nullopt instead.
  for (const sys_days extreme : {sys_days::min(), sys_days::max(), sys_days{days::min()},
                                 sys_days{days::max()}}) {
    SCOPED_TRACE(extreme.time_since_epoch().count());
    EXPECT_EQ(mirval16::serial_of(extreme), std::nullopt);
    EXPECT_EQ(mirval16::serial_of(local_days{extreme.time_since_epoch()}), std::nullopt);
    // Moving by 0 days is no shortcut that returns its argument: a date without a serial still has
    // no answer.
    EXPECT_EQ(mirval16::add(interval::day, 0, extreme), std::nullopt);
  }
  EXPECT_EQ(mirval16::serial_of(sys_days{}), 25569);
}

// Year, month and day of any integer type: a value no 16-bit field holds
// is no date, never cut down to one that is (67536 = 65536 + 2000).
TEST(Interface, YearMonthAndDayOutsideSixteenBitsAreNoDate) {
  EXPECT_EQ(mirval16::serial_of(2000, 1, 1), 36526);
  EXPECT_EQ(mirval16::serial_of(2000u, 2u, 29u), 36585);
  EXPECT_EQ(mirval16::serial_of(std::int64_t{9999}, std::uint8_t{12}, std::int16_t{31}),
            mirval16::max_serial);
  EXPECT_EQ(mirval16::serial_of(67536, 1, 1), std::nullopt);
  // -63536 has the same low 16 bits as 2000, so cutting it down would give a valid year from a
  // negative one.
  EXPECT_EQ(mirval16::serial_of(2000 - 65536, 1, 1), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(2000, 1 + 65536, 1), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(2000, 1, 1 + 65536), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(2000, 1u << 31, 1), std::nullopt) << "unsigned, beyond int32";
  // Here the low 32 bits are already 2000, so the value has to be compared in its full width,
  // before any conversion to int32_t.
  EXPECT_EQ(mirval16::serial_of(2000 + (std::int64_t{1} << 32), 1, 1), std::nullopt);
  // The same for unsigned 64-bit values: this one exceeds INT64_MAX, and its low bits are 2000
  // again.
  EXPECT_EQ(mirval16::serial_of(std::uint64_t{2000} + (std::uint64_t{1} << 63), 1, 1),
            std::nullopt);
  EXPECT_EQ(mirval16::serial_of(2000, 13, 1), std::nullopt) << "in 16 bits, but no date";
}

// Numbers beyond 32 bits move beyond the range whatever the interval: they
// give nullopt, never the move of the number cut down to 32 bits.
TEST(Interface, NumbersBeyondThirtyTwoBitsGiveNullopt) {
  constexpr std::int64_t TWO32 = std::int64_t{1} << 32;
  for (const Named& n : INTERVALS) {
    SCOPED_TRACE(n.string);
    // Cut to 32 bits, the first three would become 1, 1 and 0, which are moves with an answer from
    // 2000-01-01. The next two miss the int32 range by one on each side.
    for (const std::int64_t number : {TWO32 + 1, -TWO32 + 1, TWO32, std::int64_t{INT32_MAX} + 1,
                                      std::int64_t{INT32_MIN} - 1, INT64_MAX, INT64_MIN}) {
      EXPECT_EQ(mirval16::add(n.iv, number, 36526), std::nullopt) << number;
      EXPECT_EQ(mirval16::add(n.string, number, 36526), std::nullopt) << number;
      EXPECT_EQ(mirval16::add(n.iv, number, 2000y / 1 / 1), std::nullopt) << number;
    }
    // The value decides, not the type: a small number in a 64-bit type moves like the same int.
    EXPECT_EQ(mirval16::add(n.iv, std::uint64_t{1}, 36526), mirval16::add(n.iv, 1, 36526));
    EXPECT_EQ(mirval16::add(n.iv, std::int64_t{-1}, 36526), mirval16::add(n.iv, -1, 36526));
  }
}

// The last day of every month of the range, as year_month_day_last and
// through add on it, against the standard library's calendar.
TEST(Interface, EveryLastDayOfAMonthHasItsSerial) {
  int failures = 0;
  for (int y = 1899; y <= 9999 && failures < 10; ++y) {
    // 1899 has just one month end with a serial, December 31, so that year starts at month 12.
    for (unsigned m = y == 1899 ? 12 : 1; m <= 12; ++m) {
      const year_month_day_last last = year{y} / month{m} / std::chrono::last;
      // Converting to year_month_day lets the standard library work out the last day, leap years
      // included.
      const std::int32_t want = reference::serialOf(year_month_day{last});
      // Moving by 0 days returns the date by way of its serial, so this also checks the conversion
      // back.
      const bool ok = mirval16::serial_of(last) == want &&
                      mirval16::add(interval::day, 0, last) == year_month_day{last} &&
                      mirval16::part(interval::day, last) == static_cast<int>(unsigned{last.day()});
      if (!ok) {
        ADD_FAILURE() << y << "-" << m << " last";
        ++failures;
      }
    }
  }
  EXPECT_EQ(mirval16::serial_of(2000y / February / last), 36585);
  EXPECT_EQ(mirval16::serial_of(1899y / November / last), std::nullopt);
  EXPECT_EQ(mirval16::serial_of(10000y / January / last), std::nullopt);
  // The standard library leaves the last day of an invalid month unspecified, so the answer can't
  // depend on it.
  EXPECT_EQ(mirval16::serial_of(year_month_day_last{2000y, month_day_last{month{13}}}),
            std::nullopt)
      << "a month that is no month";
  // year::min() is -32767; one less still fits the stored value but is not an ok() year.
  EXPECT_EQ(mirval16::serial_of(year_month_day_last{year::min() - years{1}, month_day_last{January}}),
            std::nullopt)
      << "a year that is no year";
}

// add, diff and part on chrono dates give what they give on the dates'
// serials, in the chrono type; a date without a serial gives nullopt.
TEST(Interface, ChronoDatesAnswerAsTheirSerials) {
  EXPECT_EQ(mirval16::add(interval::month, 1, 2000y / 1 / 31), 2000y / February / 29);
  EXPECT_EQ(mirval16::add(interval::month, 1, 2000y / January / last), 2000y / February / 29);
  EXPECT_EQ(mirval16::add(interval::month, 1, 2000y / February / last), 2000y / March / 29)
      << "the day stays; it is no last day any more";
  EXPECT_EQ(mirval16::add(interval::day, 1, sys_days{2000y / 1 / 1}), sys_days{2000y / 1 / 2});
  // February 29 a year earlier falls in a common year, so the day is cut to 28.
  EXPECT_EQ(mirval16::add(interval::year, -1, local_days{2000y / 2 / 29}),
            local_days{1999y / 2 / 28});
  // Weeks count the Sundays passed, not spans of seven days: Saturday to the next day is already
  // 1. The two arguments are of different types.
  EXPECT_EQ(mirval16::diff(interval::week, 2022y / 12 / 31, sys_days{2023y / 1 / 1}), 1);
  // 365 days apart but in the same calendar year.
  EXPECT_EQ(mirval16::diff(interval::year, 2000y / 1 / 1, 2000y / 12 / last), 0)
      << "0 is an answer";
  EXPECT_EQ(mirval16::part(interval::week, 2000y / 12 / 31), 54);
  EXPECT_EQ(mirval16::part(interval::weekday, local_days{2000y / 1 / 1}), 7);

  EXPECT_EQ(mirval16::add(interval::day, 1, 9999y / 12 / 31), std::nullopt);
  EXPECT_EQ(mirval16::add(interval::day, 1, 1899y / 12 / 30), std::nullopt) << "no serial";
  EXPECT_EQ(mirval16::add(interval::day, 0, 2001y / 2 / 29), std::nullopt) << "no date";
  // On chrono dates, no answer and a count of 0 stay distinct: a date without a serial gives
  // nullopt on either side.
  EXPECT_EQ(mirval16::diff(interval::day, 1899y / 12 / 30, 2000y / 1 / 1), std::nullopt);
  EXPECT_EQ(mirval16::diff(interval::day, 2000y / 1 / 1, 10000y / 1 / 1), std::nullopt);
  EXPECT_EQ(mirval16::part(interval::year, 10000y / 1 / 1), std::nullopt);

  for (const Named& n : INTERVALS) {
    SCOPED_TRACE(n.string);
    // 7919 leaves 2 when divided by 7, so the weekday shifts at each step and all seven come up
    // among the 374 serials.
    for (std::int32_t serial = 1; serial <= mirval16::max_serial; serial += 7919) {
      const year_month_day date = reference::dateOf(serial);
      const sys_days day = reference::daysOf(serial);
      // 30000 leaves the range for years from any serial but stays inside for days from most, so
      // both outcomes of reached occur.
      for (const std::int32_t number : {-1, 1, 13, -400, 30000}) {
        const std::optional<std::int32_t> reached = mirval16::add(n.iv, number, serial);
        // The expected date is built from the serial overload's result, which the tests above
        // compare with the C interface. A move without an answer must be nullopt here too.
        EXPECT_EQ(mirval16::add(n.iv, number, date),
                  reached ? mirval16::year_month_day_of(*reached) : std::nullopt);
        EXPECT_EQ(mirval16::add(n.iv, number, day),
                  reached ? mirval16::sys_days_of(*reached) : std::nullopt);
      }
      // 44927 and 2023y / 1 / 1 are the same day. It stands second here and first in the next
      // check, so both argument positions are converted, once from each chrono type.
      EXPECT_EQ(mirval16::diff(n.iv, date, 2023y / 1 / 1), mirval16::diff(n.iv, serial, 44927));
      EXPECT_EQ(mirval16::diff(n.iv, 2023y / 1 / 1, day), mirval16::diff(n.iv, 44927, serial));
      EXPECT_EQ(mirval16::part(n.iv, date), mirval16::part(n.iv, serial));
    }
  }
}

}  // namespace
