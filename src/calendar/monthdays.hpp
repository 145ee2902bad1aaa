// The month-length table MONTHDAYS, its flag TABLEREADY and the build on
// first use.
//
// Concurrency.  The 26 entries and the flag are atomics, so no access is a
// data race.  BUILDMONTHDAYS runs under a guard (one build at a time; the
// others wait for it), stores the entries and only then publishes
// TABLEREADY = TRUE with release ordering; a reader that loads TRUE with
// acquire ordering therefore sees every entry.  A rebuild after a repeated
// LIBMAIN stores the same values into the same storage, so a concurrent
// reader never sees a missing or wrong entry.
#pragma once

#include <atomic>
#include <cstdint>

#include "constants.hpp"

namespace mirval16 {

inline constexpr int MONTHROWS = 13;  // months 0 .. 12; month 0 has 0 days
inline constexpr int LEAPCOLUMNS = 2;  // leap flag 0 (common) and 1 (leap)

// FALSE from start-up until BUILDMONTHDAYS has completed; reset to FALSE
// only by INITCONSTANTS.
extern std::atomic<std::int16_t> TABLEREADY;

// MONTHDAYS[m][L]: the days in month m of a common (L = 0) or leap (L = 1)
// year.  Readers keep to m in 0 .. 12 and L in 0 .. 1.
extern std::atomic<std::int32_t> MONTHDAYS[MONTHROWS][LEAPCOLUMNS];

// Builds the table and sets TABLEREADY to TRUE.
void BUILDMONTHDAYS() noexcept;

// Sets TABLEREADY back to FALSE; the constants are compile-time values.
void INITCONSTANTS() noexcept;

// The test that every function which reads the table makes first.
inline void ensureMonthDays() noexcept {
  if (TABLEREADY.load(std::memory_order_acquire) == FALSE) [[unlikely]] {
    BUILDMONTHDAYS();
  }
}

// The same test for an export that hands its whole work to a function:
//     return withMonthDays<work>(arguments...);
// calls work(arguments...) once the table is known to be built.  The first
// use builds the table in a function of its own, reached by a jump with
// the arguments still in their registers, so the export's usual path
// makes no call and needs no stack frame for one: the test is a load and
// a branch that predicts, and the work runs in the caller's registers.
template <auto work, class... Arguments>
[[gnu::cold, gnu::noinline]] auto buildMonthDaysThen(Arguments... arguments) noexcept {
  BUILDMONTHDAYS();
  return work(arguments...);
}

template <auto work, class... Arguments>
inline auto withMonthDays(Arguments... arguments) noexcept {
  if (TABLEREADY.load(std::memory_order_acquire) == FALSE) [[unlikely]] {
    return buildMonthDaysThen<work>(arguments...);
  }
  return work(arguments...);
}

// MONTHDAYS(month, leap), after ensureMonthDays().
inline std::int32_t monthDays(std::int32_t month, std::int32_t leap) noexcept {
  return MONTHDAYS[month][leap].load(std::memory_order_relaxed);
}

}  // namespace mirval16
