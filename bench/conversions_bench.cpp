// LONGTODATE and DATETOLONG next to <chrono>.
#include "chrono_twins.h"
#include "chrono_work.hpp"
#include "harness.hpp"

namespace bench {

namespace {

// All four fields and the flag of one conversion, each field read on its
// own (one 8-byte load of four 2-byte stores would stall the store
// forwarding and time that instead of the call).
std::int64_t digestOf(const DATEREC& date, std::int16_t flag) {
  return (std::int64_t{flag} << 48) ^ (std::int64_t{date.YEAR} << 24) ^ (std::int64_t{date.MONTH} << 16) ^
         (std::int64_t{date.DAY} << 8) ^ std::int64_t{date.WEEKDAY};
}

}  // namespace

void registerConversions() {
  registerPair(
      "LongToDate",
      [](const Workload& w, std::size_t i) {
        DATEREC date{};
        const std::int16_t flag = LONGTODATE(w.serials[i], &date);
        return digestOf(date, flag);
      },
      [](const Workload& w, std::size_t i) {
        DATEREC date{};
        const std::int16_t flag = CHRONO_LONGTODATE(w.serials[i], &date);
        return digestOf(date, flag);
      });
  registerInline("LongToDate", [](const Workload& w, std::size_t i) {
    DATEREC date{};
    const std::int16_t flag = chronowork::longToDate(w.serials[i], date);
    return digestOf(date, flag);
  });

  registerPair(
      "DateToLong",
      [](const Workload& w, std::size_t i) { return std::int64_t{DATETOLONG(&w.records[i])}; },
      [](const Workload& w, std::size_t i) { return std::int64_t{CHRONO_DATETOLONG(&w.records[i])}; });
  registerInline("DateToLong", [](const Workload& w, std::size_t i) {
    const DATEREC& date = w.records[i];
    return std::int64_t{chronowork::dateToLong(date.YEAR, date.MONTH, date.DAY)};
  });
}

}  // namespace bench
