// The first call of an interval function builds the month-length table,
// whatever its code; LNGDATEPART2 with a serial out of range does not.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/monthdays.hpp"

namespace {

// In a process of its own (as CTest runs every case), each case starts
// with the table not built.

TEST(FirstUse, LngDateAdd2BuildsTheTableWhateverTheCode) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATEADD2(IV_NONE, 1, 36526), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
  LIBMAIN(0, 0, 0, nullptr);
  EXPECT_EQ(LNGDATEADD2(IV_MONTH, 1, 36556), 36585) << "the same result as with the table built";
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

TEST(FirstUse, LngDateDiff2BuildsTheTableWhateverTheCode) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATEDIFF2(-1, 1, 2), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

TEST(FirstUse, LngDatePart2BuildsTheTableOnlyForASerialInRange) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATEPART2(IV_YEAR, 0), 0);
  EXPECT_EQ(LNGDATEPART2(IV_YEAR, 2958466), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE) << "the range test comes first";
  EXPECT_EQ(LNGDATEPART2(IV_NONE, 36526), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE) << "any code, once the serial is in range";
}

TEST(FirstUse, TheStringExportsBuildItThroughTheirTwins) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATEPART("x", 0), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  EXPECT_EQ(LNGDATEDIFF("x", 1, 2), 0);
  EXPECT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_TRUE);
}

}  // namespace
