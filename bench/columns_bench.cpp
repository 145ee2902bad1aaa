// The column kernels over 10,000,000 random serials, on each path this
// CPU runs, next to a plain copy of the same bytes and to a scalar loop
// (the export called once per element through libmirval16.so, as a host's
// own loop would).  bench/README.md has the table
// (bench/columns_table.py makes it from this program's JSON output).
//
//   BM_Copy/<shape>               the same bytes moved, no calendar work
//   BM_Kernel/<kernel>/<path>     the kernel of the path (baseline, avx2, avx512)
//   BM_Scalar/<kernel>            the export in a loop
//
// Each iteration is one pass over the 10,000,000 elements; the counter
// ns_per_element is its time over the element count.  Before anything is
// timed, every kernel of every path is checked against the scalar loop
// over the whole workload; the program stops if they differ.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "mirval16_columns.hpp"
#include "mirval16.h"

namespace {

using mirval16::columns::Kernels;
using mirval16::columns::Path;

constexpr std::size_t COUNT = 10'000'000;

struct Workload {
  std::vector<std::int32_t> serials;   // uniform in 1 .. MAXSERIAL
  std::vector<std::int32_t> partners;  // the same, drawn apart
  std::vector<std::int16_t> years, months, days;  // the date of each serial
  std::vector<std::int16_t> out16;
  std::vector<std::int32_t> out32;
};

Workload& workload() {
  static Workload w = [] {
    Workload made;
    std::mt19937_64 random(20261225);
    std::uniform_int_distribution<std::int32_t> serial(1, MIRVAL16_MAXSERIAL);
    made.serials.resize(COUNT);
    made.partners.resize(COUNT);
    made.years.resize(COUNT);
    made.months.resize(COUNT);
    made.days.resize(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
      made.serials[i] = serial(random);
      made.partners[i] = serial(random);
      DATEREC date{};
      LONGTODATE(made.serials[i], &date);
      made.years[i] = date.YEAR;
      made.months[i] = date.MONTH;
      made.days[i] = date.DAY;
    }
    made.out16.assign(COUNT, 0);  // touched, so that no pass pays for the pages
    made.out32.assign(COUNT, 0);
    return made;
  }();
  return w;
}

// What a kernel reads and writes, and so which copy it is set beside.
enum class Shape { SerialToShort, SerialToInt, TwoSerialsToInt, DateToInt };

const char* shapeName(Shape shape) {
  switch (shape) {
    case Shape::SerialToShort:
      return "int32_to_int16";
    case Shape::SerialToInt:
      return "int32_to_int32";
    case Shape::TwoSerialsToInt:
      return "two_int32_to_int32";
    default:
      return "three_int16_to_int32";
  }
}

// One benchmarked kernel: its name, shape, a run of it on a path's
// kernels, and the scalar loop of its export.
struct Case {
  std::string name;
  Shape shape;
  std::function<void(const Kernels&, Workload&)> kernel;
  std::function<void(Workload&)> scalar;
};

template <std::int16_t (*Export)(std::int32_t) noexcept>
void scalarUnary(Workload& w) {
  for (std::size_t i = 0; i < COUNT; ++i) w.out16[i] = Export(w.serials[i]);
}

std::vector<Case> cases() {
  std::vector<Case> list;
  list.push_back({"year", Shape::SerialToShort,
                  [](const Kernels& k, Workload& w) { k.years(w.serials.data(), w.out16.data(), COUNT); },
                  scalarUnary<LNGYEAR>});
  list.push_back({"month", Shape::SerialToShort,
                  [](const Kernels& k, Workload& w) { k.months(w.serials.data(), w.out16.data(), COUNT); },
                  scalarUnary<LNGMONTH>});
  list.push_back({"day", Shape::SerialToShort,
                  [](const Kernels& k, Workload& w) { k.days(w.serials.data(), w.out16.data(), COUNT); },
                  scalarUnary<LNGDAY>});
  const struct {
    const char* name;
    std::int16_t code;
  } parts[] = {{"part_year", IV_YEAR},       {"part_quarter", IV_QUARTER}, {"part_month", IV_MONTH},
               {"part_day", IV_DAY},         {"part_weekday", IV_WEEKDAY}, {"part_dayofyear", IV_DAYOFYEAR},
               {"part_week", IV_WEEK}};
  for (const auto& part : parts) {
    const std::int16_t code = part.code;
    list.push_back({part.name, Shape::SerialToInt,
                    [code](const Kernels& k, Workload& w) { k.parts(code, w.serials.data(), w.out32.data(), COUNT); },
                    [code](Workload& w) {
                      for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = LNGDATEPART2(code, w.serials[i]);
                    }});
  }
  list.push_back({"serial_of_date", Shape::DateToInt,
                  [](const Kernels& k, Workload& w) {
                    k.serialsOfDates(w.years.data(), w.months.data(), w.days.data(), w.out32.data(), COUNT);
                  },
                  [](Workload& w) {
                    for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = LNGDATESERIAL(w.years[i], w.months[i], w.days[i]);
                  }});
  const struct {
    const char* name;
    std::int16_t code;
  } intervals[] = {{"year", IV_YEAR}, {"quarter", IV_QUARTER}, {"month", IV_MONTH}, {"week", IV_WEEK},
                   {"day", IV_DAY}};
  for (const auto& interval : intervals) {
    const std::int16_t code = interval.code;
    list.push_back({std::string("add_") + interval.name, Shape::SerialToInt,
                    [code](const Kernels& k, Workload& w) { k.add(code, 1, w.serials.data(), w.out32.data(), COUNT); },
                    [code](Workload& w) {
                      for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = LNGDATEADD2(code, 1, w.serials[i]);
                    }});
  }
  for (const auto& interval : intervals) {
    const std::int16_t code = interval.code;
    list.push_back({std::string("diff_") + interval.name, Shape::TwoSerialsToInt,
                    [code](const Kernels& k, Workload& w) {
                      k.differences(code, w.serials.data(), w.partners.data(), w.out32.data(), COUNT);
                    },
                    [code](Workload& w) {
                      for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = LNGDATEDIFF2(code, w.serials[i], w.partners[i]);
                    }});
  }
  return list;
}

// The copies: each input read once and the output written once.
void copy(Shape shape, Workload& w) {
  switch (shape) {
    case Shape::SerialToShort:
      for (std::size_t i = 0; i < COUNT; ++i) w.out16[i] = static_cast<std::int16_t>(w.serials[i]);
      break;
    case Shape::SerialToInt:
      std::memcpy(w.out32.data(), w.serials.data(), COUNT * sizeof(std::int32_t));
      break;
    case Shape::TwoSerialsToInt:
      for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = w.serials[i] ^ w.partners[i];
      break;
    case Shape::DateToInt:
      for (std::size_t i = 0; i < COUNT; ++i) w.out32[i] = w.years[i] ^ w.months[i] ^ w.days[i];
      break;
  }
}

void finish(benchmark::State& state, Workload& w) {
  benchmark::DoNotOptimize(w.out16.data());
  benchmark::DoNotOptimize(w.out32.data());
  benchmark::ClobberMemory();
  // Seconds per (COUNT / 10^9 elements), that is nanoseconds per element.
  state.counters["ns_per_element"] = benchmark::Counter(
      static_cast<double>(COUNT) / 1e9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every kernel of every path gives the scalar loop's answers.
bool kernelsAgree(const std::vector<Case>& list) {
  Workload& w = workload();
  for (const Case& c : list) {
    c.scalar(w);
    const std::vector<std::int16_t> want16 = w.out16;
    const std::vector<std::int32_t> want32 = w.out32;
    for (const Path path : mirval16::columns::PATHS) {
      const Kernels* kernels = mirval16::columns::kernelsOf(path);
      if (kernels == nullptr) continue;
      c.kernel(*kernels, w);
      const bool same = c.shape == Shape::SerialToShort ? w.out16 == want16 : w.out32 == want32;
      if (!same) {
        std::fprintf(stderr, "%s on %s differs from the export\n", c.name.c_str(), mirval16::columns::nameOf(path));
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Case> list = cases();
  if (!kernelsAgree(list)) return 1;
  for (const Shape shape : {Shape::SerialToShort, Shape::SerialToInt, Shape::TwoSerialsToInt, Shape::DateToInt}) {
    benchmark::RegisterBenchmark((std::string("BM_Copy/") + shapeName(shape)).c_str(), [shape](benchmark::State& state) {
      Workload& w = workload();
      for (auto _ : state) copy(shape, w);
      finish(state, w);
    })->Unit(benchmark::kMillisecond);
  }
  for (const Case& c : list) {
    for (const Path path : mirval16::columns::PATHS) {
      const Kernels* kernels = mirval16::columns::kernelsOf(path);
      if (kernels == nullptr) continue;
      benchmark::RegisterBenchmark(
          ("BM_Kernel/" + c.name + "/" + mirval16::columns::nameOf(path) + "/" + shapeName(c.shape)).c_str(),
          [&c, kernels](benchmark::State& state) {
            Workload& w = workload();
            for (auto _ : state) c.kernel(*kernels, w);
            finish(state, w);
          })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("BM_Scalar/" + c.name).c_str(), [&c](benchmark::State& state) {
      Workload& w = workload();
      for (auto _ : state) c.scalar(w);
      finish(state, w);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
