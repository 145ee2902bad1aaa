// mirval16: calendar arithmetic on day serials from the command line, with
// the functions of libmirval16.
#include <cstdio>
#include <span>
#include <string_view>

#include "commands.hpp"
#include "io.hpp"
#include "mirval16.h"

namespace {

constexpr const char* HELP = R"(Usage: mirval16 [--serial] COMMAND OPERAND...
Calendar arithmetic on day serials (serial 1 = 1899-12-31) with libmirval16.

Commands:
  serial DATE                 the serial of DATE
  date DATE                   the ISO date of DATE
  split DATE                  year, month and day of DATE
  add INTERVAL NUMBER DATE    DATE moved by NUMBER intervals (may be negative)
  diff INTERVAL DATE1 DATE2   intervals from DATE1 to DATE2, negative if earlier
  part INTERVAL DATE          one part of DATE

DATE is an ISO date YYYY-MM-DD or a serial.  Dates run from 1899-12-31
(serial 1) to 29279-01-23 (serial 9999999), years after 9999 written out in
five digits (10000-01-01 is serial 2958466, the serial that the library
turns into that date).  part answers only for dates up to 9999-12-31
(serial 2958465), and add only with results up to it.

INTERVAL, in either case (leading spaces are ignored by add only):
  YYYY year     Q quarter     M month     D day
  W    weekday (add: days; diff: whole weeks; part: 1 = Sunday .. 7)
  Y    day of year (add, diff: days; part: 1 .. 366)
  WW   week (add: 7 days; diff: calendar weeks, Sundays crossed;
            part: week of year, week 1 holds January 1)
add cuts the day back to the length of the month reached; diff counts
years, quarters and months as calendar boundaries crossed.

'-' as the last operand reads one value per line from standard input and
writes one answer per line; a line without an answer gives an empty line
and a message with its line number on standard error.

Options (before the command):
  --serial    print date results as serials
  --help      show this help
  --version   show the version

Examples:
  mirval16 serial 2000-01-31                 36556
  mirval16 date 36556                        2000-01-31
  mirval16 add m 1 2000-01-31                2000-02-29
  mirval16 add m -1 2000-03-31               2000-02-29
  mirval16 --serial add ww 1 2000-01-01      36533
  mirval16 diff ww 2022-12-31 2023-01-01     1
  mirval16 part ww 2000-12-31                54
  mirval16 split 10000-01-01                 10000 1 1
  mirval16 serial - < dates.txt

Exit status: 0 answered, 1 no answer (in batch mode: for some line),
2 usage error (unknown command, option or interval, operands missing or extra).
)";

}  // namespace

int main(int argc, char** argv) {
  tool::Options options;
  int next = 1;
  for (; next < argc; ++next) {
    const std::string_view arg = argv[next];
    if (arg.size() < 2 || arg.front() != '-') {
      break;  // the command (or a lone '-', which is no option)
    }
    if (arg == "--") {
      ++next;
      break;
    }
    if (arg == "--serial") {
      options.serialOutput = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(HELP, stdout);
      return std::fflush(stdout) == 0 ? tool::SUCCESS : tool::NOANSWER;
    } else if (arg == "--version") {
      std::fputs("mirval16 " MIRVAL16_VERSION_STRING "\n", stdout);
      return std::fflush(stdout) == 0 ? tool::SUCCESS : tool::NOANSWER;
    } else {
      std::fprintf(stderr, "mirval16: unknown option '%s' (see mirval16 --help)\n", argv[next]);
      return tool::USAGE;
    }
  }
  if (next >= argc) {
    std::fputs("mirval16: missing command (see mirval16 --help)\n", stderr);
    return tool::USAGE;
  }
  static tool::Output out(stdout);
  const std::span<const char* const> operands(argv + next + 1,
                                              static_cast<std::size_t>(argc - next - 1));
  return tool::runCommand(argv[next], operands, options, out);
}
