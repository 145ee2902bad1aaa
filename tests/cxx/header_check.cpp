// Compiled with -Werror and every warning the build knows: the C++ header
// stands on its own (nothing included before it) and is clean.
#include "mirval16.hpp"
#include "mirval16.hpp"  // and guarded

#include <chrono>
#include <cstdint>
#include <type_traits>

// The truth values are int16_t in C++ as in C, without a C cast.
static_assert(std::is_same_v<decltype(MIRVAL16_TRUE), std::int16_t>);
static_assert(std::is_same_v<decltype(MIRVAL16_FALSE), std::int16_t>);
static_assert(MIRVAL16_TRUE == -1 && MIRVAL16_FALSE == 0);

int mirval16_cxx_header_check();

int mirval16_cxx_header_check() {
  const auto serial = mirval16::serial_of(std::int16_t{2000}, std::int16_t{2}, std::int16_t{29});
  return serial.value_or(0) + static_cast<int>(mirval16::interval::quarter);
}

// With both namespaces in scope no name is ambiguous: std::chrono's
// calendar types stay reachable unqualified beside the library's functions.
namespace with_both_namespaces {
using namespace std::chrono;
using namespace mirval16;

int names_do_not_collide();

int names_do_not_collide() {
  const year_month_day date = year{2000} / month{2} / day{29};
  const weekday tuesday{2};
  const auto last_day = year{2000} / February / last;
  const std::int32_t parts = day_of(36526).value_or(0) + month_of(36526).value_or(0) +
                             year_of(36526).value_or(0) + part(interval::day, date).value_or(0);
  return parts + static_cast<int>(tuesday.c_encoding()) +
         serial_of(last_day).value_or(0) + serial_of(sys_days{date}).value_or(0);
}
}  // namespace with_both_namespaces
