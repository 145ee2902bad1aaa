// BUILDMONTHDAYS and the storage of the month-length table.
#include "monthdays.hpp"

// A WebAssembly module built without the atomics feature (js/) runs on
// one thread: nothing can hold the guard while another build waits, and
// its libc++ has no <thread>.
#if defined(__wasm__) && !defined(__wasm_atomics__)
#define MIRVAL16_ONE_THREAD 1
#else
#include <thread>
#endif

namespace mirval16 {

// Constant-initialised: zero before any code of the library runs.
std::atomic<std::int16_t> TABLEREADY{FALSE};
std::atomic<std::int32_t> MONTHDAYS[MONTHROWS][LEAPCOLUMNS]{};

namespace {

// Held while a build runs.  A build is 26 stores, so a waiter yields
// rather than sleeps.
// C++20's default constructor clears the flag (ATOMIC_FLAG_INIT is
// deprecated).
std::atomic_flag building;

class BuildGuard {
 public:
  BuildGuard() noexcept {
    while (building.test_and_set(std::memory_order_acquire)) {
#if !defined(MIRVAL16_ONE_THREAD)
      std::this_thread::yield();
#endif
    }
  }
  ~BuildGuard() { building.clear(std::memory_order_release); }
  BuildGuard(const BuildGuard&) = delete;
  BuildGuard& operator=(const BuildGuard&) = delete;
};

constexpr std::int32_t LONGMONTH = 31;
constexpr std::int32_t SHORTMONTH = 30;
constexpr std::int32_t FEBRUARY = 2;
constexpr std::int32_t FEBRUARYDAYS[LEAPCOLUMNS] = {28, 29};

}  // namespace

void BUILDMONTHDAYS() noexcept {
  const BuildGuard guard;
  // A caller that waited for another's build finds the table ready.
  if (TABLEREADY.load(std::memory_order_relaxed) != FALSE) {
    return;
  }
  for (int leap = 0; leap < LEAPCOLUMNS; ++leap) {
    MONTHDAYS[0][leap].store(0, std::memory_order_relaxed);
  }
  for (std::int32_t m = 1; m < MONTHROWS; ++m) {
    for (int leap = 0; leap < LEAPCOLUMNS; ++leap) {
      std::int32_t days = SHORTMONTH;
      switch (m) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12:
          days = LONGMONTH;
          break;
        case FEBRUARY:
          days = FEBRUARYDAYS[leap];
          break;
        default:  // April, June, September, November
          break;
      }
      MONTHDAYS[m][leap].store(days, std::memory_order_relaxed);
    }
  }
  TABLEREADY.store(TRUE, std::memory_order_release);
}

void INITCONSTANTS() noexcept { TABLEREADY.store(FALSE, std::memory_order_release); }

}  // namespace mirval16
