// LONGTODATE: serial to date record.
#include "conversions.hpp"

namespace {

std::int16_t longToDate(std::int32_t serial, DATEREC* date) noexcept {
  // Null returns before any store, WEEKDAY included.
  if (date == nullptr) {
    return mirval16::FALSE;
  }
  // Serial 0 gives FALSE but still sets WEEKDAY to 7, leaving YEAR, MONTH and DAY unchanged.
  return mirval16::dateOfSerial(serial, *date) ? mirval16::TRUE : mirval16::FALSE;
}

}  // namespace

int16_t MIRVAL16_CALL LONGTODATE(int32_t serial, DATEREC* date) MIRVAL16_NOEXCEPT {
  return mirval16::withMonthDays<longToDate>(serial, date);
}
