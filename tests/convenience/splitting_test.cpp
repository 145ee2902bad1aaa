// LNGMDYPARTS, LNGYEAR, LNGMONTH and LNGDAY: splitting a serial into its
// month, day and year, checked against LONGTODATE and the literal model for
// every serial that converts and for serials around and far outside.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "convenience/splitting.hpp"
#include "literal_model.hpp"
#include "test_values.h"

namespace {

using test_values::INT32MIN;
using test_values::INT32MAX;

constexpr std::int16_t SENTINEL = -12345;

using Split = std::int16_t (*)(std::int32_t, std::int16_t*, std::int16_t*, std::int16_t*);
using Part = std::int16_t (*)(std::int32_t);

// The exports and the inline rules they wrap.
struct Splitter {
  // Names the row in failure messages, since the exports and the inline rules go through the same
  // checks.
  const char* name;
  // The outputs are passed in the order month, day, year. All three have the same type, so the
  // compiler would not notice a swap.
  Split split;
  Part year;
  Part month;
  Part day;
};

// The inline rules already have the pointer types of Split and Part and are named directly, while
// the exports are called through lambdas.
const Splitter SPLITTERS[] = {
    {"exports",
     [](std::int32_t s, std::int16_t* m, std::int16_t* d, std::int16_t* y) {
       return LNGMDYPARTS(s, m, d, y);
     },
     [](std::int32_t s) { return LNGYEAR(s); }, [](std::int32_t s) { return LNGMONTH(s); },
     [](std::int32_t s) { return LNGDAY(s); }},
    {"inline rules", mirval16::mdyParts, mirval16::yearPart, mirval16::monthPart,
     mirval16::dayPart},
};

// What the split must give: the fields LONGTODATE writes into a record of
// zeros, the flag TRUE when the day it leaves is 0, and each single part
// that value when the flag is FALSE, else 0.
struct Parts {
  // The order here is month, day, year, flag, as the split takes its outputs, whereas DATEREC
  // starts with the year. Braced values for the two types are therefore not interchangeable.
  std::int16_t month;
  std::int16_t day;
  std::int16_t year;
  std::int16_t flag;
};

// The result of LONGTODATE is not used; the flag comes from the day alone. Starting from a zeroed
// record matters: a serial that does not convert must leave day 0, and an uninitialised day could
// pass for a date.
Parts expectedThroughLongToDate(std::int32_t serial) {
  DATEREC date{};
  LONGTODATE(serial, &date);
  return {date.MONTH, date.DAY, date.YEAR, date.DAY == 0 ? MIRVAL16_TRUE : MIRVAL16_FALSE};
}

// The same derivation from the literal model, so that the expected values do not rest on
// LONGTODATE alone.
Parts expectedThroughTheModel(std::int32_t serial) {
  DATEREC date{};
  model::LONGTODATE(serial, date);
  return {date.MONTH, date.DAY, date.YEAR, date.DAY == 0 ? model::TRUE : model::FALSE};
}

// Needed by EXPECT_EQ as well as by the direct comparisons below. It includes the flag, so equal
// dates with different flags count as different.
bool operator==(const Parts& a, const Parts& b) {
  return a.month == b.month && a.day == b.day && a.year == b.year && a.flag == b.flag;
}

// GoogleTest finds this operator when it prints a Parts, so a failure shows named fields instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Parts& p) {
  return out << "month " << p.month << " day " << p.day << " year " << p.year << " flag "
             << p.flag;
}

// Splits through both, with outputs that start as sentinels, and reports
// the serial where anything differs from want.
void expectSplit(std::int32_t serial, const Parts& want, int& failures) {
  for (const Splitter& f : SPLITTERS) {
    // The flag needs no sentinel, because the return value overwrites it on the next line.
    Parts got{SENTINEL, SENTINEL, SENTINEL, 0};
    got.flag = f.split(serial, &got.month, &got.day, &got.year);
    // A factor of 1 or 0 that turns the wanted split into the wanted single parts. For 36585 it is
    // 1, and the year must be 1 * 2000; for a serial that cannot be split it is 0, and each part
    // must be 0.
    const std::int16_t single = want.flag == MIRVAL16_FALSE ? std::int16_t{1} : std::int16_t{0};
    const std::int16_t year = f.year(serial);
    const std::int16_t month = f.month(serial);
    const std::int16_t day = f.day(serial);
    if (!(got == want) || year != single * want.year || month != single * want.month ||
        day != single * want.day) {
      ADD_FAILURE() << f.name << ", serial " << serial << ": " << got << ", single parts "
                    << year << ' ' << month << ' ' << day << "; want " << want;
      ++failures;
    }
  }
}

// The references are compared with each other first, then both splitters with the agreed value.
// Nearly ten million serials run here, so the loop stops once ten failures are counted.
TEST(Splitting, EverySerialThatConvertsAgreesWithLongToDateAndTheModel) {
  int failures = 0;
  for (std::int32_t serial = 1; serial <= mirval16::MAXCONVERTIBLE && failures < 10; ++serial) {
    const Parts want = expectedThroughLongToDate(serial);
    // The flag is tested too, because both references could agree on zeros for a serial that ought
    // to convert, and the splitters would then be held to that wrong answer.
    if (!(want == expectedThroughTheModel(serial)) || want.flag != MIRVAL16_FALSE) {
      ADD_FAILURE() << "serial " << serial << ": LONGTODATE gives " << want << ", the model "
                    << expectedThroughTheModel(serial);
      ++failures;
    }
    expectSplit(serial, want, failures);
  }
}

// Both references must give zeros before the splitters are asked, so a serial that unexpectedly
// converts is reported as such.
TEST(Splitting, SerialsOutsideOneToNineMillionsGiveZerosAndTrue) {
  constexpr Parts NONE{0, 0, 0, MIRVAL16_TRUE};
  int failures = 0;
  const auto check = [&](std::int32_t serial) {
    if (!(expectedThroughLongToDate(serial) == NONE) ||
        !(expectedThroughTheModel(serial) == NONE)) {
      ADD_FAILURE() << "serial " << serial << " converts";
      ++failures;
    }
    expectSplit(serial, NONE, failures);
  };
  // The sweeps meet the convertible range at both ends: 0 is the last serial below it and 10000000
  // the first above it.
  for (std::int32_t serial = -1'000'000; serial <= 0 && failures < 10; ++serial) check(serial);
  for (std::int32_t serial = 10'000'000; serial <= 11'000'000 && failures < 10; ++serial) {
    check(serial);
  }
  // Counting an offset keeps the arithmetic inside int32; a counter running up to INT32MAX itself
  // would overflow on its last step.
  for (std::int32_t offset = 0; offset < 1000 && failures < 10; ++offset) {
    check(INT32MIN + offset);
    check(INT32MAX - offset);
  }
}

struct Case {
  std::int32_t serial;
  Parts parts;
  const char* why;
};

// Fixed values that depend on neither reference. The neighbours show the borders: 60 is February
// 28 and 61 is March 1 of 1900, while 9999999 still splits and 10000000 does not. Its year, 29279,
// still fits an int16.
constexpr Case CASES[] = {
    {36526, {1, 1, 2000, MIRVAL16_FALSE}, "2000-01-01"},
    {1, {12, 31, 1899, MIRVAL16_FALSE}, "the first serial, the one date of 1899"},
    {2, {1, 1, 1900, MIRVAL16_FALSE}, "the first day of 1900"},
    {60, {2, 28, 1900, MIRVAL16_FALSE}, "1900 has no 29 February"},
    {61, {3, 1, 1900, MIRVAL16_FALSE}, "so 1900-02-28 is followed by March 1"},
    {36585, {2, 29, 2000, MIRVAL16_FALSE}, "2000 is a leap year"},
    {182988, {12, 31, 2400, MIRVAL16_FALSE}, "the last day of a 400-year block"},
    {MIRVAL16_MAXSERIAL, {12, 31, 9999, MIRVAL16_FALSE}, "the last date of the range"},
    {2958466, {1, 1, 10000, MIRVAL16_FALSE}, "split beyond the range, not refused"},
    {9999999, {1, 23, 29279, MIRVAL16_FALSE}, "the last serial that converts"},
    {10000000, {0, 0, 0, MIRVAL16_TRUE}, "one past it cannot be split"},
    {INT32MAX, {0, 0, 0, MIRVAL16_TRUE}, "the largest int32"},
    {0, {0, 0, 0, MIRVAL16_TRUE}, "0 means no date"},
    {-1, {0, 0, 0, MIRVAL16_TRUE}, "serials below 1 name no date"},
    {INT32MIN, {0, 0, 0, MIRVAL16_TRUE}, "the smallest int32"},
};

// LONGTODATE is held to the written values first, which also anchors the sweep above that takes
// its expectations from it. The count is only there because expectSplit asks for one; every row
// runs whatever it says.
TEST(Splitting, EdgeCasesOverwriteEveryOutputAlsoWhenTheSerialCannotBeSplit) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(testing::Message() << "serial " << c.serial << ": " << c.why);
    EXPECT_EQ(expectedThroughLongToDate(c.serial), c.parts);
    int failures = 0;
    expectSplit(c.serial, c.parts, failures);
  }
}

// Outputs that name the same variable: the stores run month, day, year, and
// the flag tests what dayOut holds after all three.
struct Aliasing {
  std::int32_t serial;
  // Indexes into an array of three variables. With {0, 1, 1} the month goes to slot 0, day and
  // year share slot 1, and slot 2 is not passed at all.
  std::array<int, 3> slots;  // where monthOut, dayOut and yearOut point
  // The whole array after the call, where SENTINEL marks a slot that no output pointed to and that
  // must be untouched.
  std::array<std::int16_t, 3> after;
  std::int16_t flag;
  const char* why;
};

// In the first row 36526 is 2000-01-01: slot 0 takes month 1, slot 1 takes day 1 and then year
// 2000. The flag tests that 2000, which is not 0, and is FALSE. Storing in another order would
// leave a different value in the shared slot.
constexpr Aliasing ALIASINGS[] = {
    {36526, {0, 1, 1}, {1, 2000, SENTINEL}, MIRVAL16_FALSE,
     "dayOut = yearOut: the year overwrites the day and is what is tested"},
    {10000000, {0, 1, 1}, {0, 0, SENTINEL}, MIRVAL16_TRUE,
     "dayOut = yearOut, no split: 0 is left and tested"},
    {36526, {0, 0, 1}, {1, 2000, SENTINEL}, MIRVAL16_FALSE,
     "monthOut = dayOut: the day overwrites the month"},
    {36526, {0, 1, 0}, {2000, 1, SENTINEL}, MIRVAL16_FALSE,
     "monthOut = yearOut: the year overwrites the month"},
    {36585, {0, 0, 0}, {2000, SENTINEL, SENTINEL}, MIRVAL16_FALSE,
     "all three: the year is stored last"},
    {0, {0, 0, 0}, {0, SENTINEL, SENTINEL}, MIRVAL16_TRUE, "all three, no split"},
};

TEST(Splitting, AliasedOutputsTakeTheStoresInOrderAndTheFlagTestsTheLastValue) {
  for (const Splitter& f : SPLITTERS) {
    for (const Aliasing& a : ALIASINGS) {
      SCOPED_TRACE(testing::Message() << f.name << ", serial " << a.serial << ": " << a.why);
      std::array<std::int16_t, 3> slot{SENTINEL, SENTINEL, SENTINEL};
      const std::int16_t flag = f.split(a.serial, &slot[a.slots[0]], &slot[a.slots[1]],
                                        &slot[a.slots[2]]);
      EXPECT_EQ(flag, a.flag);
      EXPECT_EQ(slot, a.after);
    }
  }
}

// Every null pointer is skipped; a null dayOut leaves nothing to test and
// the flag is TRUE.
TEST(Splitting, NullOutputsInEveryCombinationAreSkippedAndANullDayGivesTrue) {
  // Two serials that split and three that do not, so that skipping a null is checked on both
  // outcomes.
  constexpr std::int32_t SERIALS[] = {36526, 9999999, 10000000, 0, INT32MIN};
  for (const Splitter& f : SPLITTERS) {
    for (const std::int32_t serial : SERIALS) {
      const Parts want = expectedThroughLongToDate(serial);
      // The three low bits choose the null outputs: 1 the month, 2 the day, 4 the year. With nulls
      // = 5 only the day is stored; 0 passes every pointer and 7 none.
      for (int nulls = 0; nulls < 8; ++nulls) {
        const bool monthNull = (nulls & 1) != 0;
        const bool dayNull = (nulls & 2) != 0;
        const bool yearNull = (nulls & 4) != 0;
        SCOPED_TRACE(testing::Message() << f.name << ", serial " << serial << ", null:"
                                        << (monthNull ? " month" : "") << (dayNull ? " day" : "")
                                        << (yearNull ? " year" : ""));
        Parts got{SENTINEL, SENTINEL, SENTINEL, 0};
        got.flag = f.split(serial, monthNull ? nullptr : &got.month,
                           dayNull ? nullptr : &got.day, yearNull ? nullptr : &got.year);
        // Where null was passed the field must keep its sentinel, and the others must be stored as
        // usual: one null does not stop the remaining stores.
        EXPECT_EQ(got.month, monthNull ? SENTINEL : want.month);
        EXPECT_EQ(got.day, dayNull ? SENTINEL : want.day);
        EXPECT_EQ(got.year, yearNull ? SENTINEL : want.year);
        // With a null day the flag no longer tells whether the serial converts: 36526 gives TRUE,
        // although month 1 and year 2000 are still stored.
        EXPECT_EQ(got.flag, dayNull ? MIRVAL16_TRUE : want.flag);
      }
    }
  }
}

}  // namespace
