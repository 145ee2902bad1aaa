// The rules of text that every operand and every input line follows alike.
#pragma once

#include <cstddef>
#include <string_view>

namespace tool {

// The longest input line, in bytes, its line end (LF or CR LF) not
// counted: 64 KiB, far more than any operand with white space around it.
inline constexpr std::size_t MAXLINE = std::size_t{1} << 16;

// White space: the six ASCII white-space characters (space, tab, line
// feed, vertical tab, form feed, carriage return).  Other bytes, such as a
// no-break space, are text.
constexpr bool isWhiteSpace(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// text without the white space before and after it.  An operand and an
// input line are read alike: " 2000-01-31\t" is 2000-01-31, " m " is m.
constexpr std::string_view trimmed(std::string_view text) noexcept {
  while (!text.empty() && isWhiteSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isWhiteSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}
static_assert(trimmed(" \t2000-01-31\r\n") == "2000-01-31" && trimmed(" \v\f") == "" &&
              trimmed("a b") == "a b");

constexpr char lowerCase(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text is lower, with ASCII letters in either case.
constexpr bool sameIgnoringCase(std::string_view text, std::string_view lower) noexcept {
  if (text.size() != lower.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowerCase(text[i]) != lower[i]) {
      return false;
    }
  }
  return true;
}
static_assert(sameIgnoringCase("DayOfYear", "dayofyear") && !sameIgnoringCase("days", "day") &&
              !sameIgnoringCase("[", "{"));

}  // namespace tool
