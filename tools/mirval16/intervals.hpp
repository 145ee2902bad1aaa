// INTERVAL operands: the library's interval strings, and the long names
// that people type at a shell, each an alias of one of them.
#pragma once

#include <string_view>

namespace tool {

// The library's string for a long interval name, in any case and with or
// without a plural s:
//
//   year(s) YYYY    quarter(s) Q    month(s) M    week(s) WW
//   day(s)  D       weekday(s) W    dayofyear, daysofyear  Y
//
// Any other text is returned as it is, so that the library's own strings
// keep their meaning: "y" is the day of year, "w" the weekday.  The text
// is an operand with the blanks around it already removed.
std::string_view libraryInterval(std::string_view text) noexcept;

}  // namespace tool
