// The convenience functions and the month-length table: only the years that
// go to DATETOLONG build it; splitting builds it as LONGTODATE does.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/monthdays.hpp"
#include "mirval16.h"

namespace {

// LIBMAIN sets TABLEREADY back to FALSE, as after loading.
void reset() {
  LIBMAIN(0, 0, 0, nullptr);
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
}

TEST(DateSerialState, YearsDecidedWithoutDateToLongLeaveTheTableUnbuilt) {
  reset();
  EXPECT_EQ(LNGDATESERIAL(1899, 12, 31), 1);
  EXPECT_EQ(LNGDATESERIAL(1899, 1, 1), 0);
  EXPECT_EQ(LNGDATESERIAL(1898, 12, 31), 0);
  EXPECT_EQ(LNGDATESERIAL(10000, 1, 1), 0);
  EXPECT_EQ(LNGDATESERIAL(-32768, 1, 1), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATESERIAL(1900, 1, 1), 2);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

TEST(DateSerialState, AnInvalidDateOfTheYearsOfDateToLongStillBuildsTheTable) {
  reset();
  EXPECT_EQ(LNGDATESERIAL(9999, 13, 1), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

TEST(SplittingState, EachSplitBuildsTheTableOnFirstUseLikeLongToDate) {
  using Call = void (*)();
  const Call calls[] = {
      [] {
        std::int16_t m = 0, d = 0, y = 0;
        LNGMDYPARTS(36526, &m, &d, &y);
      },
      [] { LNGYEAR(10000000); },
      [] { LNGMONTH(0); },
      [] { LNGDAY(36526); },
  };
  for (const Call call : calls) {
    reset();
    call();
    EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
  }
}

}  // namespace
