// INTERVALCODE: the interval code of an interval string that has been
// trimmed already.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>  // the braced list of capitals below

#include "mirval16.h"

namespace mirval16 {

// The longest interval string, "YYYY".  A longer string names no interval.
inline constexpr std::size_t LONGESTINTERVAL = 4;

// A trimmed interval string of at most LONGESTINTERVAL bytes travels as
// one word: its bytes, the first in the lowest byte, padded with spaces to
// LONGESTINTERVAL bytes.  A trimmed string never ends in a space, so the
// padding can be told from the string, and two trimmed strings have the
// same word exactly when they are equal.
namespace intervalword {

inline constexpr unsigned BITSPERBYTE = 8;
inline constexpr unsigned char SPACE = ' ';
static_assert(LONGESTINTERVAL * BITSPERBYTE <= 32);

// SPACE in every byte of a word.
inline constexpr std::uint32_t SPACES = 0x20202020u;
static_assert(SPACES == SPACE * 0x01010101u);

// The word of text[0 .. length), length <= LONGESTINTERVAL.
constexpr std::uint32_t wordOf(const char* text, std::size_t length) noexcept {
  std::uint32_t word = SPACES;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned shift = BITSPERBYTE * static_cast<unsigned>(i);  // [0, 24]
    word = (word & ~(0xFFu << shift)) | std::uint32_t{static_cast<unsigned char>(text[i])} << shift;
  }
  return word;
}

// Case.  The ASCII capitals lie CASEBIT below their small letters, and
// every literal consists of capitals only, which have that bit clear.  A
// byte folds to the capital C (a .. z become A .. Z, no other byte
// changes, whatever the locale) exactly when it is C or C + CASEBIT: the
// two bytes that give C | CASEBIT once the bit is set.  So instead of
// folding each byte, the bit is set in every byte of the word and of the
// literals, and the same strings match.  A space keeps its bits (it is
// CASEBIT), so padding and spaces stay what they were.
inline constexpr unsigned CASEBIT = 'a' - 'A';
static_assert(CASEBIT == 32 && SPACE == CASEBIT);

constexpr unsigned foldCase(unsigned byte) noexcept {
  return byte >= 'a' && byte <= 'z' ? byte - CASEBIT : byte;  // [0, 255]
}

constexpr bool caseBitMatchesFolding() {
  for (const unsigned capital : {unsigned{'D'}, unsigned{'M'}, unsigned{'Y'}, unsigned{'W'}, unsigned{'Q'}}) {
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
      if ((foldCase(byte) == capital) != ((byte | CASEBIT) == (capital | CASEBIT))) return false;
    }
  }
  return true;
}
static_assert(caseBitMatchesFolding());

// The word of a literal with the case bit set in every byte, for the case
// labels.
template <std::size_t N>
constexpr std::uint32_t literal(const char (&text)[N]) noexcept {
  static_assert(N >= 2 && N - 1 <= LONGESTINTERVAL);
  return wordOf(text, N - 1) | SPACES;
}

}  // namespace intervalword

// The code of a trimmed interval string, given as its word: the string,
// its small letters a .. z folded to capitals, must equal one of the
// literals as a whole, or the code is IV_NONE.  No trimming happens here.
constexpr std::int16_t INTERVALCODE(std::uint32_t word) noexcept {
  using intervalword::literal;
  switch (word | intervalword::SPACES) {
    case literal("D"):
      return IV_DAY;
    case literal("M"):
      return IV_MONTH;
    case literal("YYYY"):
      return IV_YEAR;
    case literal("W"):
      return IV_WEEKDAY;
    case literal("Y"):
      return IV_DAYOFYEAR;
    case literal("WW"):
      return IV_WEEK;
    case literal("Q"):
      return IV_QUARTER;
    default:
      return IV_NONE;
  }
}

namespace intervalword {
constexpr std::int16_t codeOf(const char* text, std::size_t length) noexcept {
  return INTERVALCODE(wordOf(text, length));
}
}  // namespace intervalword

static_assert(intervalword::codeOf("yyyy", 4) == IV_YEAR && intervalword::codeOf("Yyyy", 4) == IV_YEAR);
static_assert(intervalword::codeOf("ww", 2) == IV_WEEK && intervalword::codeOf("q", 1) == IV_QUARTER);
static_assert(intervalword::codeOf("d", 1) == IV_DAY && intervalword::codeOf("M", 1) == IV_MONTH);
static_assert(intervalword::codeOf("YYY", 3) == IV_NONE && intervalword::codeOf("YY", 2) == IV_NONE);
static_assert(intervalword::codeOf("WWW", 3) == IV_NONE && intervalword::codeOf("DD", 2) == IV_NONE);
static_assert(intervalword::codeOf("", 0) == IV_NONE && intervalword::codeOf(" D", 2) == IV_NONE);
static_assert(intervalword::codeOf("W W", 3) == IV_NONE && intervalword::codeOf("\t", 1) == IV_NONE);
static_assert(intervalword::codeOf("\xC4", 1) == IV_NONE && intervalword::codeOf("\xE4", 1) == IV_NONE);

}  // namespace mirval16
