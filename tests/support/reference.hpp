// The standard library's calendar as the independent reference.
#pragma once

#include <chrono>
#include <cstdint>

namespace reference {

// Serial 25569 is 1970-01-01, the epoch of std::chrono::sys_days.
inline constexpr std::int32_t SERIALOF1970 = 25569;

inline std::chrono::sys_days daysOf(std::int32_t serial) {
  return std::chrono::sys_days{std::chrono::days{std::int64_t{serial} - SERIALOF1970}};
}

inline std::chrono::year_month_day dateOf(std::int32_t serial) {
  return std::chrono::year_month_day{daysOf(serial)};
}

// 1 = Sunday .. 7 = Saturday.
inline std::int32_t weekdayOf(std::int32_t serial) {
  return static_cast<std::int32_t>(std::chrono::weekday{daysOf(serial)}.c_encoding()) + 1;
}

inline std::int32_t serialOf(std::chrono::year_month_day date) {
  return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count()) +
         SERIALOF1970;
}

}  // namespace reference
