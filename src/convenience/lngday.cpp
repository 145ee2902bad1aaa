// LNGDAY: the day of the month of a serial, or 0.
#include "splitting.hpp"

int16_t MIRVAL16_CALL LNGDAY(int32_t serial) MIRVAL16_NOEXCEPT { return mirval16::dayPart(serial); }
