// LNGYEAR: the year of a serial, or 0.
#include "splitting.hpp"

int16_t MIRVAL16_CALL LNGYEAR(int32_t serial) MIRVAL16_NOEXCEPT { return mirval16::yearPart(serial); }
