// LNGDATEPART2 and its front end LNGDATEPART: one part of a serial's date.
#include "interval/datepart.hpp"
#include "interval/frontend.hpp"

int32_t MIRVAL16_CALL LNGDATEPART2(int16_t code, int32_t serial) MIRVAL16_NOEXCEPT {
  return mirval16::datePart(code, serial);
}

int32_t MIRVAL16_CALL LNGDATEPART(const char* interval, int32_t serial) MIRVAL16_NOEXCEPT {
  return mirval16::datePart(mirval16::intervalCodeOf(interval, mirval16::Trim::TRAILING), serial);
}
