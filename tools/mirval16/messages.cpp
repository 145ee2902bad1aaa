#include "messages.hpp"

#include <cstddef>
#include <cstdio>

namespace tool {

namespace {

constexpr std::string_view CUT = "...";
constexpr char FIRSTPRINTABLE = ' ';   // 0x20
constexpr char LASTPRINTABLE = '~';    // 0x7E
constexpr std::size_t ESCAPED = 4;     // "\xHH", the longest form of one byte
constexpr unsigned NIBBLE = 4;
constexpr unsigned NIBBLEMASK = 0xF;
constexpr std::string_view HEXDIGITS = "0123456789ABCDEF";

// input, escaped and cut as complain() says, into shown; returns the length.
std::size_t escape(std::string_view input, char (&shown)[SHOWN * ESCAPED + CUT.size()]) noexcept {
  std::size_t length = 0;  // [0, SHOWN * ESCAPED + CUT.size()]
  for (const char c : input.substr(0, SHOWN)) {
    if (c == '\\') {
      shown[length++] = '\\';
      shown[length++] = '\\';
    } else if (c >= FIRSTPRINTABLE && c <= LASTPRINTABLE) {
      shown[length++] = c;
    } else {
      const auto byte = static_cast<unsigned char>(c);  // [0, 255]
      shown[length++] = '\\';
      shown[length++] = 'x';
      shown[length++] = HEXDIGITS[byte >> NIBBLE];
      shown[length++] = HEXDIGITS[byte & NIBBLEMASK];
    }
  }
  if (input.size() > SHOWN) {
    for (const char c : CUT) {
      shown[length++] = c;
    }
  }
  return length;
}

}  // namespace

void complain(std::uint64_t line, std::string_view input, const char* why) noexcept {
  char shown[SHOWN * ESCAPED + CUT.size()];
  const int length = static_cast<int>(escape(input, shown));  // [0, 259]
  const auto number = static_cast<unsigned long long>(line);
  if (line == 0) {
    std::fprintf(stderr, "mirval16: '%.*s': %s\n", length, shown, why);
  } else if (input.empty()) {
    std::fprintf(stderr, "mirval16: line %llu: %s\n", number, why);
  } else {
    std::fprintf(stderr, "mirval16: line %llu: '%.*s': %s\n", number, length, shown, why);
  }
}

void complain(const char* why) noexcept { std::fprintf(stderr, "mirval16: %s\n", why); }

}  // namespace tool
