// The library's one shared state: TABLEREADY and the month-length table,
// from loading through first use and repeated LIBMAIN.  Threads racing
// first use and LIBMAIN: reliability/thread_stress_test.cpp.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/monthdays.hpp"

namespace {

// Declared first: in a process of its own (as CTest runs every case) no
// function has been called yet.
TEST(TableReady, IsFalseAfterLoadingAndTrueAfterFirstUse) {
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  const DATEREC date{2000, 1, 1, 0};
  EXPECT_EQ(DATETOLONG(&date), 36526);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);

  mirval16::INITCONSTANTS();
  DATEREC back{};
  EXPECT_EQ(LONGTODATE(36526, &back), MIRVAL16_TRUE);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE) << "LONGTODATE builds it too";
}

TEST(LibMain, ReturnsOneForAnyArgumentsAndChangesNoLaterResult) {
  const DATEREC leapDay{2000, 2, 29, 0};
  ASSERT_EQ(DATETOLONG(&leapDay), 36585);
  EXPECT_EQ(LIBMAIN(0, 0, 0, nullptr), 1);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LIBMAIN(0xFFFF, 0xFFFF, 0xFFFF, "any command line"), 1);
  EXPECT_EQ(LIBMAIN(1, 2, 3, ""), 1);
  EXPECT_EQ(DATETOLONG(&leapDay), 36585);
  DATEREC date{};
  EXPECT_EQ(LONGTODATE(36585, &date), MIRVAL16_TRUE);
  EXPECT_EQ(date.MONTH, 2);
  EXPECT_EQ(date.DAY, 29);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

}  // namespace
