// The tool's messages on standard error: one line each, "mirval16: ...",
// with any input they quote made safe to show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tool {

// "mirval16: [line N: ]['input': ]why".  line 0 means a command-line
// operand, and input is then always shown (an empty operand as '');
// an input line shows only when it holds something.  input is quoted as
// every host quotes a user's text (hosts/quote.h): every byte that is not
// printable ASCII shows as \xHH (a tab as \x09, the first byte of a UTF-8
// byte order mark as \xEF), a backslash as \\, and an input longer than
// SHOWN bytes is cut, with "..." after it.
void complain(std::uint64_t line, std::string_view input, const char* why) noexcept;

// "mirval16: why", for messages that quote no input.
void complain(const char* why) noexcept;

// Longest part of an input shown in a message, in bytes of the input.
inline constexpr std::size_t SHOWN = 64;

}  // namespace tool
