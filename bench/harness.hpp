// The frame every benchmark of the exports shares.
//
// A benchmark iteration is one sweep over all serials 1 .. 2958465, in
// sequential or in shuffled order; the counter time_per_call is the time of
// one call (cpu time / (iterations * 2958465)), items_per_second its
// inverse.  Each export is registered next to its <chrono> twin
// (chrono_twins.h) under the names
//     BM_<Export>[_<Code>]_<Order>          the export, through libmirval16.so
//     BM_Chrono_<Export>[_<Code>]_<Order>   its twin, through libmirval16_chrono_twins.so
//     BM_ChronoInline_<Export>_<Order>      the twin's work inlined into the loop
// and before anything is timed the program checks over the whole workload
// that export and twin give the same results, so that both sides do the
// same work.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mirval16.h"

namespace bench {

enum class Order { Sequential, Random };
inline constexpr Order ORDERS[] = {Order::Sequential, Order::Random};

// Every serial of the range, once.
inline constexpr std::size_t SERIALCOUNT = MIRVAL16_MAXSERIAL;

struct Workload {
  std::vector<std::int32_t> serials;   // 1 .. MAXSERIAL, in the order
  std::vector<std::int32_t> partners;  // the second serial of a difference
  std::vector<DATEREC> records;        // the date of each serial
};

const Workload& workload(Order order);
const char* orderName(Order order);

// One call of an export or a twin on element i of the workload, reduced to
// a number that depends on everything the call produced.
using Digest = std::function<std::int64_t(const Workload&, std::size_t)>;

// Times f over the whole workload of the order.
template <class F>
void sweep(benchmark::State& state, Order order, F f) {
  const Workload& w = workload(order);
  const std::size_t n = w.serials.size();
  std::int64_t sum = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      sum += f(w, i);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
  state.counters["time_per_call"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void addCheck(const std::string& name, Digest exported, Digest reference);

// An export and its <chrono> twin, in both orders, checked against each other.
template <class Export, class Twin>
void registerPair(const std::string& name, Export exported, Twin twin) {
  for (const Order order : ORDERS) {
    const std::string suffix = name + "_" + orderName(order);
    benchmark::RegisterBenchmark(("BM_" + suffix).c_str(),
                                 [=](benchmark::State& state) { sweep(state, order, exported); });
    benchmark::RegisterBenchmark(("BM_Chrono_" + suffix).c_str(),
                                 [=](benchmark::State& state) { sweep(state, order, twin); });
  }
  addCheck(name, exported, twin);
}

// A string-taking export, in both orders, checked against its code-taking
// twin, which is registered on its own.
template <class Export, class Twin>
void registerFrontEnd(const std::string& name, Export exported, Twin twin) {
  for (const Order order : ORDERS) {
    benchmark::RegisterBenchmark(("BM_" + name + "_" + orderName(order)).c_str(),
                                 [=](benchmark::State& state) { sweep(state, order, exported); });
  }
  addCheck(name, exported, twin);
}

// The twin's work inlined into the loop.
template <class Inline>
void registerInline(const std::string& name, Inline work) {
  for (const Order order : ORDERS) {
    benchmark::RegisterBenchmark(("BM_ChronoInline_" + name + "_" + orderName(order)).c_str(),
                                 [=](benchmark::State& state) { sweep(state, order, work); });
  }
}

// The interval codes with the names used in benchmark names, and their
// interval strings.
struct Interval {
  std::int16_t code;
  const char* name;
  const char* string;
};
inline constexpr Interval INTERVALS[] = {
    {IV_YEAR, "Year", "YYYY"},       {IV_MONTH, "Month", "M"},   {IV_DAY, "Day", "D"},
    {IV_WEEKDAY, "Weekday", "W"},    {IV_DAYOFYEAR, "DayOfYear", "Y"},
    {IV_WEEK, "Week", "WW"},         {IV_QUARTER, "Quarter", "Q"},
};

// Registration, one function per family of exports.
void registerConversions();
void registerInterval();
void registerConvenience();

}  // namespace bench
