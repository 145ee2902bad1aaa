// The library's one shared state: TABLEREADY and the month-length table,
// from loading through first use, repeated LIBMAIN and racing threads.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <cstdint>
#include <thread>
#include <vector>

#include "calendar/monthdays.hpp"
#include "literal_model.hpp"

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

// Sixteen threads start together on a reset table while another keeps
// resetting it; every result must be the model's.
TEST(Concurrency, ThreadsRacingFirstUseAndRepeatedLibMainAllGetExactResults) {
  constexpr int THREADS = 16;
  constexpr int ROUNDS = 200;
  constexpr std::int32_t SERIALS = 3000;
  std::atomic<int> wrong{0};
  for (int round = 0; round < ROUNDS; ++round) {
    LIBMAIN(0, 0, 0, nullptr);
    std::barrier start(THREADS + 1);
    std::atomic<bool> done{false};
    std::thread resetter([&] {
      start.arrive_and_wait();
      while (!done.load()) {
        LIBMAIN(0, 0, 0, nullptr);
      }
    });
    std::vector<std::thread> callers;
    for (int t = 0; t < THREADS; ++t) {
      callers.emplace_back([&, t] {
        start.arrive_and_wait();
        for (std::int32_t i = 0; i < SERIALS; ++i) {
          const std::int32_t serial = 1 + (t * 7919 + i * 977 + round * 31) % 2958465;
          DATEREC got{};
          DATEREC want{};
          LONGTODATE(serial, &got);
          model::LONGTODATE(serial, want);
          if (got.YEAR != want.YEAR || got.MONTH != want.MONTH || got.DAY != want.DAY ||
              got.WEEKDAY != want.WEEKDAY || DATETOLONG(&got) != serial) {
            wrong.fetch_add(1);
          }
        }
      });
    }
    for (std::thread& caller : callers) caller.join();
    done.store(true);
    resetter.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
