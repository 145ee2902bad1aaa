// LNGMONTH: the month of a serial, or 0.
#include "splitting.hpp"

int16_t MIRVAL16_CALL LNGMONTH(int32_t serial) MIRVAL16_NOEXCEPT { return mirval16::monthPart(serial); }
