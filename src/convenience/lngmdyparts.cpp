// LNGMDYPARTS: month, day and year of a serial through three pointers.
#include "splitting.hpp"

int16_t MIRVAL16_CALL LNGMDYPARTS(int32_t serial, int16_t* monthOut, int16_t* dayOut,
                                  int16_t* yearOut) MIRVAL16_NOEXCEPT {
  return mirval16::mdyParts(serial, monthOut, dayOut, yearOut);
}
