// The commands of the tool: what each takes and how it answers, for one
// value or for a column of values on standard input.
#pragma once

#include <span>
#include <string_view>

#include "io.hpp"

namespace tool {

// Exit statuses.
inline constexpr int SUCCESS = 0;
inline constexpr int NOANSWER = 1;  // no answer (in batch mode: for some line)
inline constexpr int USAGE = 2;     // unknown command or interval, operands missing or extra

struct Options {
  bool serialOutput = false;  // print date results as serials
};

// Runs the command `name` on its operands (everything after the name on
// the command line).  Answers go to out, messages to standard error; the
// result is the exit status.
int runCommand(std::string_view name, std::span<const char* const> operands, const Options& options,
               Output& out) noexcept;

}  // namespace tool
