// Runs the built tool as a user would: arguments, standard input, and what
// it writes to standard output and standard error, with its exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tooltest {

struct Run {
  std::string out;
  std::string err;
  int status;  // the exit status, or -1 when the tool did not exit normally
};

// Runs the tool (MIRVAL16_TOOL, set by the build) with args, feeding it
// input on standard input, in the test's own environment (TZ included).
// Standard output goes to standardOutput when one is named (such as
// "/dev/full"; out is then empty), else it is captured in out; standard
// input comes from standardInput when one is named (such as "/", which
// cannot be read), else from input.
Run runTool(const std::vector<std::string>& args, std::string_view input = {},
            const char* standardOutput = nullptr, const char* standardInput = nullptr);

}  // namespace tooltest
