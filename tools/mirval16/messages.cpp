/*
 * Writes each message to standard error with a single fprintf, after quote_text has turned any
 * quoted input into its printable form in a local buffer.
 */
#include "messages.hpp"

#include <cstdio>

#include "quote.h"

namespace tool {

static_assert(SHOWN == QUOTE_SHOWN, "messages.hpp states the rule of hosts/quote.h");

void complain(std::uint64_t line, std::string_view input, const char* why) noexcept {
  char shown[QUOTE_SIZE];
  // The precision of %.*s must be an int, and it bounds how much of shown is printed.
  const int length = static_cast<int>(quote_text(input.data(), input.size(), shown));  // [0, 259]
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
