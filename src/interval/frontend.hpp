// The front end that LNGDATEADD, LNGDATEDIFF and LNGDATEPART share: read
// the caller's interval string, trim it and find its interval code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interval/intervalcode.hpp"
#include "mirval16.h"

namespace mirval16 {

// The string is the bytes before the first NUL byte, but never more than
// this many: without a NUL among them, exactly these bytes form it.
inline constexpr std::size_t INTERVALWINDOW = 32750;
static_assert(INTERVALWINDOW == MIRVAL16_INTERVALBYTES, "mirval16.h states the window");

// LNGDATEADD trims both ends; LNGDATEDIFF and LNGDATEPART only the end.
// Only the space, byte 32, is trimmed; a tab, carriage return or line feed
// stays and makes the string unrecognised.
enum class Trim { TRAILING, LEADINGANDTRAILING };

// Reads the caller's bytes front to back, none after the first NUL and
// none beyond the window, and writes and copies nothing.  With leading
// trimming the string is taken from its first byte that is no space.  Its
// first LONGESTINTERVAL bytes go into the word of INTERVALCODE, where a
// space or the end of the string both leave a space: the trailing spaces
// among them are trimmed simply by being spaces.  Every later byte must
// be a trailing space too; the first that is not ends the scan, since no
// literal is that long.  A null pointer names no interval.
inline std::int16_t intervalCodeOf(const char* interval, Trim trim) noexcept {
  using intervalword::SPACE;
  if (interval == nullptr) {
    return IV_NONE;
  }
  std::size_t begin = 0;  // [0, INTERVALWINDOW]
  if (trim == Trim::LEADINGANDTRAILING) {
    while (begin < INTERVALWINDOW && interval[begin] == SPACE) {
      ++begin;
    }
  }
  const char* const text = interval + begin;
  const std::size_t room = INTERVALWINDOW - begin;  // bytes of the window from text on, [0, INTERVALWINDOW]

  // OR-ing a byte into a space of the word gives the byte with the case
  // bit set, which is all that INTERVALCODE looks at.  The first bytes are
  // taken with a fixed count whenever the window has room for them, which
  // is always but after some 32746 leading spaces, so that the compiler
  // can unroll it.
  std::uint32_t word = intervalword::SPACES;
  std::size_t i = 0;
  const std::size_t first = room < LONGESTINTERVAL ? room : LONGESTINTERVAL;  // [0, LONGESTINTERVAL]
  const auto take = [&](std::size_t limit) noexcept {
    for (; i < limit; ++i) {
      const unsigned char byte = static_cast<unsigned char>(text[i]);
      if (byte == '\0') {
        return false;
      }
      word |= std::uint32_t{byte} << (intervalword::BITSPERBYTE * i);
    }
    return true;
  };
  if (!(first == LONGESTINTERVAL ? take(LONGESTINTERVAL) : take(first))) {
    return INTERVALCODE(word);
  }
  for (; i < room; ++i) {
    const char byte = text[i];
    if (byte == '\0') {
      break;
    }
    if (byte != SPACE) {
      return IV_NONE;
    }
  }
  return INTERVALCODE(word);
}

}  // namespace mirval16
