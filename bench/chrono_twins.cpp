// The <chrono> twins of the exports (chrono_twins.h).
#include "chrono_twins.h"

#include "chrono_work.hpp"

// Puts a C call boundary around the inline functions of chronowork, so that a twin pays for a call
// as the export beside it does. Each function hands its arguments straight on and keeps no state;
// what range checks there are happen in chronowork. Records and output pointers are used without a
// null test, so callers must pass valid ones.
int16_t CHRONO_LONGTODATE(int32_t serial, DATEREC* date) noexcept {
  return chronowork::longToDate(serial, *date);
}

int32_t CHRONO_DATETOLONG(const DATEREC* date) noexcept {
  // Only three fields are read; the record's WEEKDAY has no effect on the result.
  return chronowork::dateToLong(date->YEAR, date->MONTH, date->DAY);
}

int32_t CHRONO_LNGDATEADD2(int16_t code, int32_t number, int32_t serial) noexcept {
  return chronowork::dateAdd(code, number, serial);
}

int32_t CHRONO_LNGDATEDIFF2(int16_t code, int32_t serial1, int32_t serial2) noexcept {
  return chronowork::dateDiff(code, serial1, serial2);
}

int32_t CHRONO_LNGDATEPART2(int16_t code, int32_t serial) noexcept {
  return chronowork::datePart(code, serial);
}

int32_t CHRONO_LNGDATESERIAL(int16_t year, int16_t month, int16_t day) noexcept {
  return chronowork::dateToLong(year, month, day);
}

int16_t CHRONO_LNGMDYPARTS(int32_t serial, int16_t* monthOut, int16_t* dayOut,
                           int16_t* yearOut) noexcept {
  return chronowork::mdyParts(serial, monthOut, dayOut, yearOut);
}

int16_t CHRONO_LNGYEAR(int32_t serial) noexcept { return chronowork::yearOf(serial); }
int16_t CHRONO_LNGMONTH(int32_t serial) noexcept { return chronowork::monthOf(serial); }
int16_t CHRONO_LNGDAY(int32_t serial) noexcept { return chronowork::dayOf(serial); }
