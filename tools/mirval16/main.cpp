// mirval16: calendar arithmetic on day serials from the command line, with
// the functions of libmirval16.
#include <cstdio>
#include <span>
#include <string_view>

#include "commands.hpp"
#include "io.hpp"
#include "messages.hpp"
#include "mirval16.h"
#include "text.hpp"

namespace {

static_assert(tool::MAXLINE == 65536, "--help states MAXLINE");
static_assert(MIRVAL16_MAXCONVERTIBLE == 9999999 && MIRVAL16_MAXSERIAL == 2958465, "--help states the serials");

// A raw string goes out exactly as it stands, line breaks and column spacing included. Its other
// limits, such as serial 9999999, repeat constants of operands.hpp and have to be kept in step
// with them by hand.
constexpr std::string_view HELP = R"(Usage: mirval16 [--serial] COMMAND OPERAND...
Calendar arithmetic on day serials (serial 1 = 1899-12-31) with libmirval16.

Commands:
  serial DATE                 the serial of DATE
  date DATE                   the ISO date of DATE
  split DATE                  year, month and day of DATE
  add INTERVAL NUMBER DATE    DATE moved by NUMBER intervals (may be negative)
  diff INTERVAL DATE1 DATE2   intervals from DATE1 to DATE2, negative if earlier
  part INTERVAL DATE          one part of DATE

DATE is an ISO date YYYY-MM-DD, a serial, or 'today' (the local date).
Dates run from 1899-12-31 (serial 1) to 29279-01-23 (serial 9999999),
years after 9999 written out in five digits (10000-01-01 is serial
2958466, the serial that the library turns into that date).  part answers
only for dates up to 9999-12-31 (serial 2958465), and add only with
results up to it.

INTERVAL, a name in any case, plural or not, or the library's string:
  year       YYYY    quarter    Q    month  M    day  D
  week       WW      add: 7 days; diff: calendar weeks (Sundays crossed);
                     part: week of year, week 1 holds January 1
  weekday    W       add: days; diff: whole weeks of 7 days;
                     part: 1 = Sunday .. 7 = Saturday
  dayofyear  Y       add, diff: days; part: 1 .. 366
Beware: 'y' is the day of year, not the year: add y 1 adds one day.
add cuts the day back to the length of the month reached; diff counts
years, quarters and months as calendar boundaries crossed.

White space around an operand is ignored.  '-' in place of the last
operands reads them from each line of standard input and writes one
answer per line: '-' as the last operand takes the whole line, with the
same rule; two or three (diff days - -, add month - -, add - - -) take
as many fields, separated by white space, spaces or tabs, as cut, paste
and TSV files have them.  A line without an answer gives an empty line
and a message with its line number on standard error.  Lines end in LF
or CR LF and hold at most 65536 bytes; a longer line is skipped as an
error.  A UTF-8 byte order mark at the start of the input is skipped.

Options (before the command):
  --serial    print date results as serials
  --help      show this help
  --version   show the version

Examples:
  mirval16 serial 2000-01-31                 36556
  mirval16 date 36556                        2000-01-31
  mirval16 add month 1 2000-01-31            2000-02-29
  mirval16 add m -1 2000-03-31               2000-02-29
  mirval16 --serial add weeks 1 2000-01-01   36533
  mirval16 diff week 2022-12-31 2023-01-01   1
  mirval16 part week 2000-12-31              54
  mirval16 part weekday today                the weekday of today
  mirval16 split 10000-01-01                 10000 1 1
  mirval16 serial - < dates.txt
  paste starts.txt ends.txt | mirval16 diff days - -

Exit status: 0 every question answered; 1 a question without an answer
(1900-02-29, a result after 9999-12-31), in batch mode for some line;
2 trouble, whatever else was answered: an operand or line that is no date
or number at all (abc, 1e5, an empty line), an unknown command, option or
interval, a wrong count of operands (also on a line), '-' followed by
other operands, a read or write error.

The manual page: man mirval16.
)";

// Standard output, with its buffer kept off the stack.
tool::Output out(stdout);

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
      out.text(HELP);
      return tool::finish(out, tool::SUCCESS);
    } else if (arg == "--version") {
      out.text("mirval16 " MIRVAL16_VERSION_STRING "\n");
      return tool::finish(out, tool::SUCCESS);
    } else {
      tool::complain(0, arg, "unknown option (see mirval16 --help)");
      return tool::TROUBLE;
    }
  }
  if (next >= argc) {
    tool::complain("missing command (see mirval16 --help)");
    return tool::TROUBLE;
  }
  const std::span<const char* const> operands(argv + next + 1,
                                              static_cast<std::size_t>(argc - next - 1));
  return tool::runCommand(argv[next], operands, options, out);
}
