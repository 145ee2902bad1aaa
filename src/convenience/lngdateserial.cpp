// LNGDATESERIAL: the serial of a year, month and day given separately.
#include "dateserial.hpp"

int32_t MIRVAL16_CALL LNGDATESERIAL(int16_t year, int16_t month, int16_t day) MIRVAL16_NOEXCEPT {
  return mirval16::dateSerial(year, month, day);
}
