// A C++ program of the C++ interface, built against an installed MIRVAL16
// with no C++ standard asked for by its project.
#include <cstdio>

#include <mirval16.hpp>

int main() {
  using namespace std::chrono;
  const year_month_day leapDay = 2000y / February / 29;
  const std::optional<std::int32_t> serial = mirval16::serial_of(leapDay);
  const std::optional<year_month_day> back = mirval16::year_month_day_of(serial.value_or(0));
  const std::optional<year_month_day> later = mirval16::add(mirval16::interval::month, 1, 2000y / January / last);
  if (!serial || !back || !later) {
    return 1;
  }
  std::printf("2000-02-29 -> %ld -> %04d-%02u-%02u weekday %u, 2000-01-31 + 1 month %s\n",
              static_cast<long>(*serial), static_cast<int>(back->year()),
              static_cast<unsigned>(back->month()), static_cast<unsigned>(back->day()),
              weekday{sys_days{*back}}.c_encoding() + 1, *later == leapDay ? "is it" : "is not");
  return 0;
}
