#include "fields.hpp"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "text.hpp"

namespace tool {

namespace {

// Whether a byte is white space (isWhiteSpace), one load per byte.
constexpr auto WHITESPACE = [] {
  std::array<bool, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = isWhiteSpace(static_cast<char>(byte));
  }
  return table;
}();
static_assert(WHITESPACE[' '] && WHITESPACE['\t'] && WHITESPACE['\r'] && !WHITESPACE['-'] &&
              !WHITESPACE[0xA0] && !WHITESPACE[0]);

// Every white-space byte is below 0x21, so a field ends at the first byte
// below 0x21 that is white space.  Eight bytes are searched at once for a
// byte below 0x21 (Hacker's Delight, 6-1, "find first byte < n" for n <=
// 128: (x - n * ONES) & ~x & HIGHS flags each such byte, and the lowest
// flag is exact: a borrow only ever flags bytes above a true one).
constexpr unsigned char FIRSTTEXTBYTE = 0x21;  // '!'
static_assert([] {
  for (std::size_t byte = FIRSTTEXTBYTE; byte < WHITESPACE.size(); ++byte) {
    if (WHITESPACE[byte]) {
      return false;
    }
  }
  return true;
}());
constexpr std::uint64_t ONES = 0x0101010101010101;
constexpr std::uint64_t HIGHS = 0x8080808080808080;
constexpr std::size_t WORD = sizeof(std::uint64_t);

// The first white-space byte of [at, end), or end.
const unsigned char* nextWhiteSpace(const unsigned char* at, const unsigned char* end) noexcept {
  while (static_cast<std::size_t>(end - at) >= WORD) {
    // The byte at + i as bits 8i .. 8i + 7: one load on a little-endian
    // machine, its bytes turned round on a big-endian one.
    std::uint64_t word = 0;
    std::memcpy(&word, at, WORD);
    if constexpr (std::endian::native == std::endian::big) {
      std::uint64_t turned = 0;
      for (std::size_t i = 0; i < WORD; ++i) {
        turned = turned << CHAR_BIT | (word >> (CHAR_BIT * i) & 0xFF);
      }
      word = turned;
    }
    std::uint64_t low = (word - FIRSTTEXTBYTE * ONES) & ~word & HIGHS;  // a flag per byte < 0x21
    while (low != 0) {
      const unsigned char* const candidate = at + std::countr_zero(low) / CHAR_BIT;  // [at, at + 7]
      if (WHITESPACE[*candidate]) {
        return candidate;
      }
      low &= low - 1;  // a control character that is text: the next flag
    }
    at += WORD;
  }
  while (at != end && !WHITESPACE[*at]) {
    ++at;
  }
  return at;
}

}  // namespace

std::size_t fieldsOf(std::string_view line, std::size_t count, std::string_view* fields) noexcept {
  if (count == 1) {
    fields[0] = trimmed(line);
    return fields[0].empty() ? 0 : 1;
  }
  const auto* at = reinterpret_cast<const unsigned char*>(line.data());
  const unsigned char* const end = at + line.size();
  std::size_t found = 0;  // [0, MAXLINE / 2 + 1]
  for (;;) {
    while (at != end && WHITESPACE[*at]) {
      ++at;
    }
    if (at == end) {
      return found;
    }
    const unsigned char* const begin = at;
    at = nextWhiteSpace(at, end);
    if (found < count) {
      fields[found] = {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(at - begin)};
    }
    ++found;
  }
}

}  // namespace tool
