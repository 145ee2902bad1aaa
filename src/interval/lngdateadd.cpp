// LNGDATEADD2 and its front end LNGDATEADD: a serial moved by a number of
// intervals.
#include "interval/dateadd.hpp"
#include "interval/frontend.hpp"

int32_t MIRVAL16_CALL LNGDATEADD2(int16_t code, int32_t number, int32_t serial) MIRVAL16_NOEXCEPT {
  return mirval16::dateAdd(code, number, serial);
}

int32_t MIRVAL16_CALL LNGDATEADD(const char* interval, int32_t number,
                                 int32_t serial) MIRVAL16_NOEXCEPT {
  return mirval16::dateAdd(
      mirval16::intervalCodeOf(interval, mirval16::Trim::LEADINGANDTRAILING), number, serial);
}
