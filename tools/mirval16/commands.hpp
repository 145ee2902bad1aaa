// The commands of the tool: what each takes and how it answers, for one
// question or for one per line of standard input.
#pragma once

#include <span>
#include <string_view>

#include "io.hpp"

namespace tool {

// Exit statuses, in the convention of grep: the worst of a run counts, so
// that a batch with one bad line among good ones says so.
inline constexpr int SUCCESS = 0;   // every question answered
inline constexpr int NOANSWER = 1;  // a well-formed question without an answer (1900-02-29)
inline constexpr int TROUBLE = 2;   // no question: text that is no date or number at all, an
                                    // unknown command, option or interval, a wrong count of
                                    // operands (or of fields on a line), '-' followed by
                                    // another operand; or a read or write error

struct Options {
  bool serialOutput = false;  // print date results as serials
};

// Runs the command `name` on its operands (everything after the name on
// the command line).  Answers go to out, messages to standard error; the
// result is the exit status, out flushed as finish() does.
int runCommand(std::string_view name, std::span<const char* const> operands, const Options& options,
               Output& out) noexcept;

// Flushes out and returns status; or, when out could not be written, says
// so ("mirval16: write error: No space left on device") and returns TROUBLE.
int finish(Output& out, int status) noexcept;

}  // namespace tool
