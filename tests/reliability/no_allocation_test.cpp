// No allocation crosses the boundary: every export, from the first use of
// the library on, gives its results with an allocator that fails every
// request and counts it, and makes no request at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "calendar/monthdays.hpp"
#include "failing_allocator.hpp"
#include "literal_model.hpp"
#include "test_values.h"

// At global scope, where argument-dependent lookup finds it for DATEREC.
static bool operator==(const DATEREC& x, const DATEREC& y) {
  return x.YEAR == y.YEAR && x.MONTH == y.MONTH && x.DAY == y.DAY && x.WEEKDAY == y.WEEKDAY;
}

namespace {

using test_values::INT32MIN;
using test_values::INT32MAX;

// Serials at every edge the exports know, and a stride over the rest.
constexpr std::array<std::int32_t, 16> EDGES = {
    INT32MIN, -1, 0, 1, 2, 60, 61, 366, 36526, 36891, 65537, 2958465, 2958466, 9999999, 10000000,
    INT32MAX};
constexpr int STRIDED = 400;
constexpr std::int32_t STRIDE = MIRVAL16_MAXCONVERTIBLE / STRIDED;
constexpr int SERIALS = static_cast<int>(EDGES.size()) + STRIDED;
constexpr int CODES = 10;  // -1 .. 8: every code and one beyond each end
constexpr int STRINGS = 11;

// Interval strings, the long ones made before the allocator is armed.
struct Strings {
  std::string dayThenSpaces = "D" + std::string(40000, ' ');  // read up to the window only
  std::string spacesThenDay = std::string(MIRVAL16_INTERVALBYTES, ' ') + "D";  // the letter lies beyond it
  std::array<const char*, STRINGS> all{"yyyy", "m ", " d", "W", "y  ", "ww", "Q", "", nullptr,
                                       dayThenSpaces.c_str(), spacesThenDay.c_str()};
};

std::int32_t serialAt(int i) {
  return i < static_cast<int>(EDGES.size()) ? EDGES[static_cast<std::size_t>(i)]
                                            : 1 + (i - static_cast<int>(EDGES.size())) * STRIDE;
}

// Everything one pass records; filled in place, so the pass itself needs
// no storage of its own.
struct Results {
  std::int16_t libmain = 0;
  std::array<std::int16_t, SERIALS> flag{};
  std::array<DATEREC, SERIALS> date{};
  std::array<std::int32_t, SERIALS> back{};
  std::array<std::int32_t, SERIALS> dateSerial{};
  std::array<std::int16_t, SERIALS> mdyFlag{};
  std::array<DATEREC, SERIALS> mdy{};  // month, day and year as LNGMDYPARTS stores them
  std::array<DATEREC, SERIALS> parts{};  // LNGYEAR, LNGMONTH, LNGDAY
  // The code-taking exports for the codes -1 .. 8, and their string twins.
  std::array<std::array<std::int32_t, CODES>, SERIALS> add{}, diff{}, part{};
  std::array<std::array<std::int32_t, STRINGS>, SERIALS> addByString{}, diffByString{},
      partByString{};

  bool operator==(const Results&) const = default;
};

void callEveryExport(Results& r, const Strings& strings) noexcept {
  r.libmain = LIBMAIN(0, 0, 0, nullptr);  // the table is built again on first use below
  for (int i = 0; i < SERIALS; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t serial = serialAt(i);
    r.date[k] = DATEREC{-7, -7, -7, -7};
    r.flag[k] = LONGTODATE(serial, &r.date[k]);
    r.back[k] = DATETOLONG(&r.date[k]);
    r.dateSerial[k] = LNGDATESERIAL(r.date[k].YEAR, r.date[k].MONTH, r.date[k].DAY);
    DATEREC& mdy = r.mdy[k];
    mdy = DATEREC{-7, -7, -7, 0};
    r.mdyFlag[k] = LNGMDYPARTS(serial, &mdy.MONTH, &mdy.DAY, &mdy.YEAR);
    r.parts[k] = DATEREC{LNGYEAR(serial), LNGMONTH(serial), LNGDAY(serial), 0};
    const std::int32_t other = serialAt((i * 7 + 3) % SERIALS);
    const std::int32_t number = i % 2 == 0 ? i : -i;
    for (int c = 0; c < CODES; ++c) {
      const auto code = static_cast<std::int16_t>(c - 1);
      r.add[k][static_cast<std::size_t>(c)] = LNGDATEADD2(code, number, serial);
      r.diff[k][static_cast<std::size_t>(c)] = LNGDATEDIFF2(code, serial, other);
      r.part[k][static_cast<std::size_t>(c)] = LNGDATEPART2(code, serial);
    }
    for (std::size_t j = 0; j < STRINGS; ++j) {
      const char* interval = strings.all[j];
      r.addByString[k][j] = LNGDATEADD(interval, number, serial);
      r.diffByString[k][j] = LNGDATEDIFF(interval, serial, other);
      r.partByString[k][j] = LNGDATEPART(interval, serial);
    }
  }
}

TEST(FailingAllocator, RefusesAndCountsEveryRequestWhileArmed) {
  // Through volatile pointers, so that the compiler cannot pair and drop
  // the calls.
  void* (*volatile cMalloc)(std::size_t) = std::malloc;
  void* (*volatile cxxNew)(std::size_t) = ::operator new;
  void* block = nullptr;
  long mallocAttempts = 0;
  {
    const failing_allocator::Armed armed;
    block = cMalloc(16);
    mallocAttempts = armed.attemptsSoFar();
  }
  EXPECT_EQ(mallocAttempts, 1);
  if (failing_allocator::MALLOC_FAILS) {
    EXPECT_EQ(block, nullptr);
  }
  std::free(block);

  bool threw = false;
  long newAttempts = 0;
  {
    const failing_allocator::Armed armed;
    try {
      ::operator delete(cxxNew(16));
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    // At least the request itself; the thrown exception may ask too.
    newAttempts = armed.attemptsSoFar();
  }
  EXPECT_TRUE(threw);
  EXPECT_GE(newAttempts, 1);
}

// CTest runs each case in a process of its own, so the first calls find
// the table unbuilt.
TEST(Exports, WorkWithAFailingAllocatorFromTheFirstUseOnAndAllocateNothing) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE);
  const Strings strings;
  const auto armedPass = std::make_unique<Results>();
  long attempts = 0;
  {
    const failing_allocator::Armed armed;
    callEveryExport(*armedPass, strings);
    attempts = armed.attemptsSoFar();
  }
  EXPECT_EQ(attempts, 0);

  // The same calls with a working allocator give the same results ...
  const auto plainPass = std::make_unique<Results>();
  callEveryExport(*plainPass, strings);
  EXPECT_TRUE(*armedPass == *plainPass);

  // ... and those are right: the conversions and the convenience entry
  // points against the literal model, and a few of the others by value.
  const Results& results = *armedPass;
  const auto at = [](std::int32_t serial) {
    for (int i = 0; i < SERIALS; ++i) {
      if (serialAt(i) == serial) return static_cast<std::size_t>(i);
    }
    return std::size_t{0};
  };
  const std::size_t y2000 = at(36526);  // 2000-01-01, a Saturday
  EXPECT_EQ(results.part[y2000][IV_WEEKDAY + 1], 7);
  EXPECT_EQ(results.part[y2000][IV_YEAR + 1], 2000);
  EXPECT_EQ(results.partByString[y2000][0], 2000) << "yyyy";
  EXPECT_EQ(results.partByString[y2000][9], 1) << "D followed by 40000 spaces";
  EXPECT_EQ(results.partByString[y2000][10], 0) << "the D lies beyond the window";
  EXPECT_EQ(results.partByString[y2000][2], 0) << "a leading space is kept";
  EXPECT_EQ(results.addByString[y2000][2], 36526 + 8) << "but LNGDATEADD trims it (number 8)";
  EXPECT_EQ(results.partByString[y2000][7], 0) << "the empty string";
  EXPECT_EQ(results.partByString[y2000][8], 0) << "a null pointer";
  EXPECT_EQ(results.partByString[at(36891)][5], 54) << "ww of 2000-12-31";

  EXPECT_EQ(results.libmain, 1);
  int failures = 0;
  for (int i = 0; i < SERIALS && failures < 10; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t serial = serialAt(i);
    DATEREC want{-7, -7, -7, -7};
    const std::int16_t wantFlag = model::LONGTODATE(serial, want);
    const DATEREC& got = results.date[k];
    const std::int32_t wantBack = model::DATETOLONG(want);
    DATEREC split{};
    model::LONGTODATE(serial, split);
    const std::int16_t wantSplitFlag = split.DAY == 0 ? MIRVAL16_TRUE : MIRVAL16_FALSE;
    const DATEREC& mdy = results.mdy[k];
    const DATEREC& parts = results.parts[k];
    if (results.flag[k] != wantFlag || got.YEAR != want.YEAR || got.MONTH != want.MONTH ||
        got.DAY != want.DAY || got.WEEKDAY != want.WEEKDAY || results.back[k] != wantBack ||
        results.dateSerial[k] != wantBack || results.mdyFlag[k] != wantSplitFlag ||
        mdy.YEAR != split.YEAR || mdy.MONTH != split.MONTH || mdy.DAY != split.DAY ||
        parts.YEAR != split.YEAR || parts.MONTH != split.MONTH || parts.DAY != split.DAY) {
      ADD_FAILURE() << "serial " << serial;
      ++failures;
    }
  }
}

}  // namespace
