// LNGDATEDIFF2 and its front end LNGDATEDIFF: the number of intervals from
// one serial to another.
#include "interval/datediff.hpp"
#include "interval/frontend.hpp"

int32_t MIRVAL16_CALL LNGDATEDIFF2(int16_t code, int32_t serial1, int32_t serial2) MIRVAL16_NOEXCEPT {
  return mirval16::dateDiff(code, serial1, serial2);
}

int32_t MIRVAL16_CALL LNGDATEDIFF(const char* interval, int32_t serial1,
                                  int32_t serial2) MIRVAL16_NOEXCEPT {
  return mirval16::dateDiff(mirval16::intervalCodeOf(interval, mirval16::Trim::TRAILING), serial1,
                            serial2);
}
