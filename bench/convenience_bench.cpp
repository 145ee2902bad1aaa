// LNGDATESERIAL, LNGMDYPARTS, LNGYEAR, LNGMONTH and LNGDAY next to <chrono>.
#include "chrono_twins.h"
#include "harness.hpp"

namespace bench {

namespace {

// The three outputs and the flag, each read on its own.
std::int64_t digestOf(std::int16_t month, std::int16_t day, std::int16_t year, std::int16_t flag) {
  // Day, month, year and flag start at bits 8, 16, 24 and 48, so for real dates they do not
  // overlap and a difference in one cannot cancel a difference in another.
  return (std::int64_t{flag} << 48) ^ (std::int64_t{year} << 24) ^ (std::int64_t{month} << 16) ^
         (std::int64_t{day} << 8);
}

}  // namespace

// Has to run before twinsAgree and the benchmark run in main, since registerPair adds both the
// timings and the check.
void registerConvenience() {
  registerPair(
      "LngDateSerial",
      [](const Workload& w, std::size_t i) {
        // The record is the date of serials[i], so the expected answer is that same serial.
        const DATEREC& d = w.records[i];
        return std::int64_t{LNGDATESERIAL(d.YEAR, d.MONTH, d.DAY)};
      },
      [](const Workload& w, std::size_t i) {
        const DATEREC& d = w.records[i];
        return std::int64_t{CHRONO_LNGDATESERIAL(d.YEAR, d.MONTH, d.DAY)};
      });

  registerPair(
      "LngMdyParts",
      [](const Workload& w, std::size_t i) {
        // Set to 0 so that the digest reads defined values whatever the call writes.
        std::int16_t month = 0;
        std::int16_t day = 0;
        std::int16_t year = 0;
        // The order is month, day, year; the pointers share one type, so the compiler would not
        // notice a swap.
        const std::int16_t flag = LNGMDYPARTS(w.serials[i], &month, &day, &year);
        return digestOf(month, day, year, flag);
      },
      [](const Workload& w, std::size_t i) {
        std::int16_t month = 0;
        std::int16_t day = 0;
        std::int16_t year = 0;
        const std::int16_t flag = CHRONO_LNGMDYPARTS(w.serials[i], &month, &day, &year);
        return digestOf(month, day, year, flag);
      });

  // A single result needs no digestOf; widening it is enough. The workload holds only serials from
  // 1 to MIRVAL16_MAXSERIAL, so the 0 for a bad serial is not exercised here.
  registerPair(
      "LngYear", [](const Workload& w, std::size_t i) { return std::int64_t{LNGYEAR(w.serials[i])}; },
      [](const Workload& w, std::size_t i) { return std::int64_t{CHRONO_LNGYEAR(w.serials[i])}; });
  registerPair(
      "LngMonth", [](const Workload& w, std::size_t i) { return std::int64_t{LNGMONTH(w.serials[i])}; },
      [](const Workload& w, std::size_t i) { return std::int64_t{CHRONO_LNGMONTH(w.serials[i])}; });
  registerPair(
      "LngDay", [](const Workload& w, std::size_t i) { return std::int64_t{LNGDAY(w.serials[i])}; },
      [](const Workload& w, std::size_t i) { return std::int64_t{CHRONO_LNGDAY(w.serials[i])}; });
}

}  // namespace bench
