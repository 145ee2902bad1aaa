// LNGDATEPART2, LNGDATEADD2 and LNGDATEDIFF2 for every interval code next
// to <chrono>, and their string-taking front ends next to them.
#include <string>

#include "chrono_twins.h"
#include "harness.hpp"

namespace bench {

namespace {

// What LNGDATEADD2 adds: one interval, as a host moving a column of dates
// by a month, a week or a year does.
constexpr std::int32_t ADDEDNUMBER = 1;

}  // namespace

// Each interval gets three rounds, for part, add and diff: a pair sets the code export beside its
// CHRONO_ twin, then a front end sets the string export beside the code export.
void registerInterval() {
  for (const Interval& interval : INTERVALS) {
    // The lambdas capture code and string by value, so none refers to the loop's locals. For
    // string only the pointer is copied: its text must outlive the callbacks.
    const std::int16_t code = interval.code;
    const char* const string = interval.string;

    registerPair(
        std::string("LngDatePart2_") + interval.name,
        [code](const Workload& w, std::size_t i) { return std::int64_t{LNGDATEPART2(code, w.serials[i])}; },
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{CHRONO_LNGDATEPART2(code, w.serials[i])};
        });
    // The second callback repeats the pair's code export call on the same serial, so the gap
    // between the two is the cost of taking the interval as text.
    registerFrontEnd(
        std::string("LngDatePart_") + interval.name,
        [string](const Workload& w, std::size_t i) { return std::int64_t{LNGDATEPART(string, w.serials[i])}; },
        [code](const Workload& w, std::size_t i) { return std::int64_t{LNGDATEPART2(code, w.serials[i])}; });

    // The work differs by interval: a month takes 36556 (2000-01-31) to 36585 (2000-02-29),
    // cutting the day back, while a day just gives 36557.
    registerPair(
        std::string("LngDateAdd2_") + interval.name,
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEADD2(code, ADDEDNUMBER, w.serials[i])};
        },
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{CHRONO_LNGDATEADD2(code, ADDEDNUMBER, w.serials[i])};
        });
    registerFrontEnd(
        std::string("LngDateAdd_") + interval.name,
        [string](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEADD(string, ADDEDNUMBER, w.serials[i])};
        },
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEADD2(code, ADDEDNUMBER, w.serials[i])};
        });

    // Both serials come from the same index i, so partners needs an entry wherever serials has
    // one.
    registerPair(
        std::string("LngDateDiff2_") + interval.name,
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEDIFF2(code, w.serials[i], w.partners[i])};
        },
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{CHRONO_LNGDATEDIFF2(code, w.serials[i], w.partners[i])};
        });
    // string and code must name the same interval, or the two sides would count different things:
    // "w" counts whole weeks of 7 days, "ww" the Sundays crossed.
    registerFrontEnd(
        std::string("LngDateDiff_") + interval.name,
        [string](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEDIFF(string, w.serials[i], w.partners[i])};
        },
        [code](const Workload& w, std::size_t i) {
          return std::int64_t{LNGDATEDIFF2(code, w.serials[i], w.partners[i])};
        });
  }
}

}  // namespace bench
