// native_columns.cpp - the native side of js/bench/columns.mjs: the
// column kernels of the native library (the best path of this CPU) over
// the same 1,000,000 serials as the JavaScript benchmark (the same
// xorshift32 from the same seed), each the median of REPEATS runs, in ms.
// Prints one JSON object { path, rows: { row: ms } }, the rows named as
// columns.mjs names them, and a checksum of every answer so that no run
// is dropped.  Not a test: nothing here asserts a time.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "mirval16_columns.hpp"
#include "mirval16.h"

namespace {

using mirval16::columns::Kernels;

constexpr std::size_t COUNT = 1'000'000;
constexpr int REPEATS = 11;
constexpr std::int32_t FIRST = 400;
constexpr std::int32_t LAST = 2958465 - 400;

// xorshift32 (Marsaglia 2003), as columns.mjs.
std::uint32_t state = 2463534242u;
std::uint32_t next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

std::uint64_t checksum = 0;

template <typename T>
void fold(const std::vector<T>& answers) {
  for (const T answer : answers) checksum = checksum * 31 + static_cast<std::uint64_t>(answer);
}

template <typename Run>
double medianMs(Run run) {
  std::vector<double> times;
  for (int r = 0; r < REPEATS; ++r) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[REPEATS / 2];
}

}  // namespace

// argv[1], when given, names the path to run ("baseline", "avx2",
// "avx512"); by default the best one of this CPU.
int main(int argc, char** argv) {
  std::vector<std::int32_t> serials(COUNT), others(COUNT), ints(COUNT);
  for (auto& s : serials) s = FIRST + static_cast<std::int32_t>(next() % static_cast<std::uint32_t>(LAST - FIRST + 1));
  for (auto& s : others) s = FIRST + static_cast<std::int32_t>(next() % static_cast<std::uint32_t>(LAST - FIRST + 1));
  std::vector<std::int16_t> years(COUNT), months(COUNT), days(COUNT), shorts(COUNT);
  for (std::size_t i = 0; i < COUNT; ++i) {
    DATEREC record{};
    LONGTODATE(serials[i], &record);
    years[i] = record.YEAR;
    months[i] = record.MONTH;
    days[i] = record.DAY;
  }
  const Kernels* chosen = &mirval16::columns::bestKernels();
  const char* path = "baseline";
  for (const auto candidate : mirval16::columns::PATHS) {
    const Kernels* kernels = mirval16::columns::kernelsOf(candidate);
    const char* name = mirval16::columns::nameOf(candidate);
    if (argc > 1 ? std::string_view(argv[1]) == name && kernels != nullptr : kernels == chosen) {
      chosen = kernels;
      path = name;
    }
  }
  if (argc > 1 && std::string_view(argv[1]) != path) {
    std::fprintf(stderr, "native_columns: no path %s on this build and CPU\n", argv[1]);
    return 2;
  }
  const Kernels& k = *chosen;
  struct Row {
    const char* name;
    double ms;
  };
  std::vector<Row> rows;
  auto intRow = [&](const char* name, auto run) {
    rows.push_back({name, medianMs([&] { run(ints.data()); })});
    fold(ints);
  };
  auto shortRow = [&](const char* name, auto run) {
    rows.push_back({name, medianMs([&] { run(shorts.data()); })});
    fold(shorts);
  };
  const std::int32_t* s = serials.data();
  const std::int32_t* o = others.data();
  intRow("addMonths", [&](std::int32_t* out) { k.add(IV_MONTH, 1, s, out, COUNT); });
  intRow("addDays", [&](std::int32_t* out) { k.add(IV_DAY, 1, s, out, COUNT); });
  intRow("diffMonths", [&](std::int32_t* out) { k.differences(IV_MONTH, s, o, out, COUNT); });
  intRow("diffDays", [&](std::int32_t* out) { k.differences(IV_DAY, s, o, out, COUNT); });
  intRow("week", [&](std::int32_t* out) { k.parts(IV_WEEK, s, out, COUNT); });
  intRow("weekday", [&](std::int32_t* out) { k.parts(IV_WEEKDAY, s, out, COUNT); });
  intRow("dayOfYear", [&](std::int32_t* out) { k.parts(IV_DAYOFYEAR, s, out, COUNT); });
  intRow("quarter", [&](std::int32_t* out) { k.parts(IV_QUARTER, s, out, COUNT); });
  shortRow("year", [&](std::int16_t* out) { k.years(s, out, COUNT); });
  shortRow("month", [&](std::int16_t* out) { k.months(s, out, COUNT); });
  intRow("serial", [&](std::int32_t* out) { k.serialsOfDates(years.data(), months.data(), days.data(), out, COUNT); });
  shortRow("day", [&](std::int16_t* out) { k.days(s, out, COUNT); });
  std::printf("{\"path\": \"%s\", \"checksum\": \"%llu\", \"rows\": {", path, static_cast<unsigned long long>(checksum));
  for (std::size_t i = 0; i < rows.size(); ++i) std::printf("%s\"%s\": %.4f", i ? ", " : "", rows[i].name, rows[i].ms);
  std::printf("}}\n");
  return 0;
}
