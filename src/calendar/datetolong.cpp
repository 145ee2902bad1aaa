// DATETOLONG: date record to serial.
#include "conversions.hpp"

int32_t MIRVAL16_CALL DATETOLONG(const DATEREC* date) MIRVAL16_NOEXCEPT {
  return mirval16::withMonthDays([date]() noexcept -> int32_t {
    if (date == nullptr) {
      return 0;
    }
    return mirval16::serialOfDate(date->YEAR, date->MONTH, date->DAY);
  });
}
