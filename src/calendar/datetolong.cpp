// DATETOLONG: date record to serial.
#include "conversions.hpp"

namespace {

std::int32_t dateToLong(const DATEREC* date) noexcept {
  // Null gives 0, as an invalid date such as 1900-02-29 does.
  if (date == nullptr) {
    return 0;
  }
  return mirval16::serialOfDate(date->YEAR, date->MONTH, date->DAY);
}

}  // namespace

int32_t MIRVAL16_CALL DATETOLONG(const DATEREC* date) MIRVAL16_NOEXCEPT {
  // serialOfDate reads MONTHDAYS, which must be built first.
  return mirval16::withMonthDays<dateToLong>(date);
}
