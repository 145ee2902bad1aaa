// The column kernels from many threads at once, the first choice of a
// path included: every thread gets the exports' answers.  Run under
// ThreadSanitizer with the other tests labelled `concurrency`.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "mirval16_columns.hpp"
#include "mirval16.h"

namespace {

TEST(ColumnThreads, ThreadsThatStartTogetherGetTheExportsAnswers) {
  constexpr std::size_t COUNT = 10000;
  constexpr int THREADS = 8;
  std::vector<std::int32_t> serials(COUNT);
  std::vector<std::int32_t> want(COUNT);
  for (std::size_t i = 0; i < COUNT; ++i) {
    serials[i] = static_cast<std::int32_t>(i * 997 % 3000000);
    want[i] = LNGDATEADD2(IV_MONTH, 1, serials[i]);
  }
  std::vector<std::vector<std::int32_t>> outs(THREADS, std::vector<std::int32_t>(COUNT));
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      // The first call of each thread may be the first of the process.
      mirval16::columns::bestKernels().add(IV_MONTH, 1, serials.data(), outs[t].data(), COUNT);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < THREADS; ++t) EXPECT_EQ(outs[t], want) << "thread " << t;
}

}  // namespace
