// The rule of LNGDATEPART2: one calendar part of a serial.
#pragma once

#include <cstdint>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/monthdays.hpp"
#include "calendar/weekday.hpp"
#include "interval/units.hpp"
#include "interval/yearday.hpp"
#include "mirval16.h"

namespace mirval16 {
// LNGDATEPART2 for any code and serial: 0 for a serial outside
// 1 .. MAXSERIAL (the month-length table is then left alone), for IV_NONE
// and for every code outside 1 .. 7.
inline std::int32_t datePart(std::int16_t code, std::int32_t serial) noexcept {
  if (serial < 1 || serial > MAXSERIAL) {
    return 0;
  }
  ensureMonthDays();
  switch (code) {
    case IV_YEAR:
      return civil::fromSerial(serial).year;  // [1899, 9999]
    case IV_MONTH:
      return civil::fromSerial(serial).month;  // [1, 12]
    case IV_DAY:
      return civil::fromSerial(serial).day;  // [1, 31]
    case IV_WEEKDAY:
      return convertibleWeekday(serial);  // [1, 7]
    case IV_DAYOFYEAR:
      return yearday::dayOfYear(serial);  // [1, 366]
    case IV_WEEK:
      return yearday::weekOfYear(yearday::dayOfYear(serial), convertibleWeekday(serial));  // [1, 54]
    case IV_QUARTER:
      return quarterOfMonth(civil::fromSerial(serial).month);  // [1, 4]
    default:
      return 0;
  }
}

}  // namespace mirval16
