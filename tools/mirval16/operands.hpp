// Reading the operands of the command line and of input lines: dates,
// serials and numbers, each turned into what the library takes, or into
// the reason why it cannot be.
#pragma once

#include <cstdint>
#include <string_view>

#include "mirval16.h"

namespace tool {

// The serials that name a date: LONGTODATE converts 1 (1899-12-31) to
// 9999999 (29279-01-23), the numbers of mirval16.h.
inline constexpr std::int32_t FIRSTSERIAL = MIRVAL16_FIRSTSERIAL;
inline constexpr std::int32_t MAXCONVERTIBLE = MIRVAL16_MAXCONVERTIBLE;

// Why an operand or a line has no answer.  The first group is trouble:
// text that is no date or number at all; the second a well-formed
// question that has no answer.
enum class Fault : unsigned char {
  none,
  // Trouble (exit status 2).
  notADate,       // neither YYYY-MM-DD, nor an integer, nor today
  notANumber,     // NUMBER is not an integer
  emptyLine,      // an input line of white space only
  lineTooLong,    // an input line longer than MAXLINE bytes
  noClock,        // today, when the system gives no local date
  // No answer (exit status 1).
  noSuchDate,     // YYYY-MM-DD that is no day of the calendar (1900-02-29)
  beforeFirst,    // a real date before 1899-12-31
  afterLast,      // a real date after 29279-01-23
  serialNoDate,   // an integer outside 1 .. 9999999
  numberRange,    // NUMBER does not fit 32 bits: every move leaves the range
  resultOutside,  // a date result beyond 1899-12-31 .. 9999-12-31
  noPart,         // a part asked of a date after 9999-12-31
};

// One line of text for each fault (not none), for the messages on
// standard error.
const char* reason(Fault fault) noexcept;

// Whether fault is trouble rather than a question without an answer.
constexpr bool isTrouble(Fault fault) noexcept {
  return fault == Fault::notADate || fault == Fault::notANumber || fault == Fault::emptyLine ||
         fault == Fault::lineTooLong || fault == Fault::noClock;
}

// A serial, or the fault that stops one.
struct Serial {
  std::int32_t value;
  Fault fault;
};

// A date operand, without white space around it: a date text YYYY-MM-DD
// (four-digit years, five digits for the years after 9999), read by the
// rules every host shares (date_text.h), an integer serial, or "today" in
// any case, the local date.  Each must name a date that LONGTODATE
// converts, so every serial returned lies in 1 .. 9999999.
Serial readDate(std::string_view text) noexcept;

// A number operand, without white space around it: an optionally signed
// decimal integer of 32 bits.
struct Number {
  std::int32_t value;
  Fault fault;
};
Number readNumber(std::string_view text) noexcept;

}  // namespace tool
