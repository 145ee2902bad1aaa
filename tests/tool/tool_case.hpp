// One run of the tool and all it should give: a row of the tests' tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_tool.hpp"

namespace tooltest {

// The tool's exit statuses, in the convention of grep.
inline constexpr int SUCCESS = 0;   // answered
inline constexpr int NOANSWER = 1;  // a well-formed question without an answer
inline constexpr int TROUBLE = 2;   // no question at all, or a read or write error

struct Case {
  std::vector<std::string> args;
  const char* out;  // all of standard output
  const char* err;  // a part of the one line on standard error; "" for none
  int status;
  const char* why;
};

// Runs the case, with input on standard input.
inline void check(const Case& c, std::string_view input = {}) {
  std::string shown;
  for (const std::string& arg : c.args) {
    shown += " [" + arg + "]";
  }
  SCOPED_TRACE("mirval16" + shown + ": " + c.why);
  const Run run = runTool(c.args, input);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.status, c.status);
  if (*c.err == '\0') {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.starts_with("mirval16: ")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

}  // namespace tooltest
