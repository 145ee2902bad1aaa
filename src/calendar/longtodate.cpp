// LONGTODATE: serial to date record.
#include "conversions.hpp"

int16_t MIRVAL16_CALL LONGTODATE(int32_t serial, DATEREC* date) MIRVAL16_NOEXCEPT {
  return mirval16::withMonthDays([serial, date]() noexcept -> int16_t {
    if (date == nullptr) {
      return mirval16::FALSE;
    }
    return mirval16::dateOfSerial(serial, *date) ? mirval16::TRUE : mirval16::FALSE;
  });
}
