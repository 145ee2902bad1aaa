// The mirval16 tool, run as a user runs it: its answers, messages and exit
// statuses for single values, errors and columns on standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interval_names.h"
#include "reference.hpp"
#include "run_tool.hpp"
#include "tool_case.hpp"
#include "test_values.h"

namespace {

using test_values::MAXSERIAL;
using test_values::MAXCONVERTIBLE;

using tooltest::Case;
using tooltest::check;
using tooltest::NOANSWER;
using tooltest::runTool;
using tooltest::SUCCESS;
using tooltest::TROUBLE;

// clang-format off
const Case ANSWERS[] = {
    {{"serial", "2000-01-31"}, "36556\n", "", SUCCESS, "a date to its serial"},
    {{"date", "36556"}, "2000-01-31\n", "", SUCCESS, "a serial to its date"},
    {{"add", "m", "1", "2000-01-31"}, "2000-02-29\n", "", SUCCESS, "the day cut back to February"},
    {{"add", "m", "-1", "2000-03-31"}, "2000-02-29\n", "", SUCCESS, "a negative number is an operand"},
    {{"diff", "ww", "2022-12-31", "2023-01-01"}, "1\n", "", SUCCESS, "Saturday to Sunday crosses a week"},
    {{"part", "ww", "2000-12-31"}, "54\n", "", SUCCESS, "week 54 of a leap year begun on Saturday"},
    {{"serial", "1899-12-31"}, "1\n", "", SUCCESS, "the first date"},
    {{"date", "2958465"}, "9999-12-31\n", "", SUCCESS, "the last date of the range"},
    {{"date", "2000-02-29"}, "2000-02-29\n", "", SUCCESS, "a date operand may be a date"},
    {{"serial", "36526"}, "36526\n", "", SUCCESS, "and a serial operand a serial"},
    {{"--serial", "date", "2000-02-29"}, "36585\n", "", SUCCESS, "--serial prints dates as serials"},
    {{"--serial", "add", "ww", "1", "2000-01-01"}, "36533\n", "", SUCCESS, "a week is 7 days"},
    {{"--", "serial", "2000-01-31"}, "36556\n", "", SUCCESS, "-- ends the options"},
    {{"serial", "10000-01-01"}, "2958466\n", "", SUCCESS, "a year after 9999 written out"},
    {{"serial", "29279-01-23"}, "9999999\n", "", SUCCESS, "the last date LONGTODATE reaches"},
    {{"date", "9999999"}, "29279-01-23\n", "", SUCCESS, "and back"},
    {{"split", "36526"}, "2000 1 1\n", "", SUCCESS, "year, month and day"},
    {{"split", "10000-01-01"}, "10000 1 1\n", "", SUCCESS, "split reaches past 9999"},
    {{"add", "M", "2", "2000-01-31"}, "2000-03-31\n", "", SUCCESS, "two months in one call keep the 31st"},
    {{"add", "m", "1", "2000-02-29"}, "2000-03-29\n", "", SUCCESS, "the clamp never moves forward again"},
    {{"add", " m ", "1", "2000-01-31"}, "2000-02-29\n", "", SUCCESS, "add ignores spaces around"},
    {{"add", "yyyy", "-1", "2000-02-29"}, "1999-02-28\n", "", SUCCESS, "a leap day a year back"},
    {{"add", "q", "-1", "2000-03-31"}, "1999-12-31\n", "", SUCCESS, "a quarter back"},
    {{"add", "yyyy", "8100", "1"}, "9999-12-31\n", "", SUCCESS, "across the whole range"},
    {{"add", "d", "-1", "2"}, "1899-12-31\n", "", SUCCESS, "a day back to the first date"},
    {{"add", "m", "-1", "10000-01-01"}, "9999-12-01\n", "", SUCCESS, "back from after 9999"},
    {{"add", "m", "32755", "1900-01-01"}, "4629-08-01\n", "", SUCCESS, "32767 in the month field"},
    {{"add", "m", "32756", "1900-01-01"}, "4629-09-01\n", "", SUCCESS, "and one more"},
    {{"add", "m", "97200", "1899-12-31"}, "9999-12-31\n", "", SUCCESS, "every month of the range"},
    {{"add", "m", "-97200", "9999-12-31"}, "1899-12-31\n", "", SUCCESS, "and back"},
    {{"add", "q", "32400", "1"}, "9999-12-31\n", "", SUCCESS, "every quarter of the range"},
    {{"add", "m", "-33593", "4699-05-31"}, "1899-12-31\n", "", SUCCESS, "a long move to the first date"},
    {{"add", "m", "-232272", "29279-01-23"}, "9923-01-23\n", "", SUCCESS, "a long move from after 9999"},
    {{"add", "m", "-231349", "29279-01-23"}, "9999-12-23\n", "", SUCCESS, "to the last year, from 29279"},
    {{"diff", "d", "1", "2958465"}, "2958464\n", "", SUCCESS, "days of the whole range"},
    {{"diff", "yyyy", "9999-12-31", "1899-12-31"}, "-8100\n", "", SUCCESS, "backwards is negative"},
    {{"diff", "W", "2023-01-01", "2023-01-14"}, "1\n", "", SUCCESS, "13 days are one whole week"},
    {{"diff", "w", "2023-01-14", "2023-01-01"}, "-1\n", "", SUCCESS, "and minus one backwards"},
    {{"diff", "m", "1999-11-15", "2001-02-10"}, "15\n", "", SUCCESS, "months crossed"},
    {{"diff", "d", "2958465", "10000-01-01"}, "1\n", "", SUCCESS, "diff takes dates after 9999"},
    {{"part", "q", "2000-12-31"}, "4\n", "", SUCCESS, "quarter"},
    {{"part", "Y", "1900-03-01"}, "60\n", "", SUCCESS, "1900 is no leap year"},
    {{"part", "w", "9999-12-31"}, "6\n", "", SUCCESS, "a Friday"},
    {{"part", "ww ", "2000-12-31"}, "54\n", "", SUCCESS, "trailing spaces are ignored"},
    {{"diff", " d", "1", "2"}, "1\n", "", SUCCESS, "and leading ones, by diff as by add"},
    {{"part", "d\t", "1"}, "31\n", "", SUCCESS, "a tab is white space too"},
    {{"add", "m", " -1\t", "2000-03-31"}, "2000-02-29\n", "", SUCCESS, "around a NUMBER too"},
    {{"diff", "d", "1 ", " 2"}, "1\n", "", SUCCESS, "and around both dates"},
    {{"add", "d", "+1", "1"}, "1900-01-01\n", "", SUCCESS, "a NUMBER may have a plus sign"},
};
// clang-format on

TEST(Tool, AnswersAsTheLibraryDoes) {
  // Standard error must be empty for these rows, as their err is "". Week 54 comes about so:
  // 2000-01-01 is a Saturday and fills week 1 alone, Sunday the 2nd opens week 2, and day 366 is
  // 364 days, or 52 weeks, later. The interval w counts whole weeks and drops the rest towards
  // zero: 13 days give 1 forwards and -1 backwards.
  for (const Case& c : ANSWERS) {
    check(c);
  }
}

// clang-format off
const Case FAULTS[] = {
    {{"serial", "1900-02-29"}, "", "'1900-02-29': no such date", NOANSWER, "1900 is no leap year"},
    {{"serial", "2001-04-31"}, "", "'2001-04-31': no such date", NOANSWER, "April has 30 days"},
    {{"serial", "2000-13-01"}, "", "no such date", NOANSWER, "month 13"},
    {{"serial", "2000-00-10"}, "", "no such date", NOANSWER, "month 0"},
    {{"serial", "10001-02-29"}, "", "no such date", NOANSWER, "10001 is no leap year"},
    {{"serial", "1899-12-30"}, "", "before 1899-12-31", NOANSWER, "the day before the first"},
    {{"serial", "0999-01-01"}, "", "before 1899-12-31", NOANSWER, "a year of three digits"},
    {{"serial", "29279-01-24"}, "", "after 29279-01-23", NOANSWER, "the day after the last"},
    {{"serial", "99999-12-31"}, "", "after 29279-01-23", NOANSWER, "the largest five-digit year"},
    {{"date", "0"}, "", "'0': no date", NOANSWER, "serial 0 means no date"},
    {{"date", "-5"}, "", "'-5': no date", NOANSWER, "a negative serial"},
    {{"date", "10000000"}, "", "no date", NOANSWER, "past the last serial"},
    {{"date", "99999999999999999999999"}, "", "no date", NOANSWER, "past any integer"},
    {{"date", "-2147483649"}, "", "'-2147483649': no date", NOANSWER, "below 32 bits"},
    {{"date", "-4294967295"}, "", "'-4294967295': no date", NOANSWER, "below 32 bits, 1 if it wrapped"},
    {{"date", "4294967297"}, "", "'4294967297': no date", NOANSWER, "above 32 bits, 1 if it wrapped"},
    {{"date", "-99999999999999999999999"}, "", "no date", NOANSWER, "below any integer"},
    {{"diff", "d", "0", "1"}, "", "'0': no date", NOANSWER, "DATE1 is read as a date too"},
    {{"add", "d", "1", "9999-12-31"}, "", "outside 1899-12-31..9999-12-31", NOANSWER, "past the end"},
    {{"add", "m", "-1", "1900-01-15"}, "", "outside", NOANSWER, "1899-12-15 is before the first"},
    {{"add", "yyyy", "1", "9999-01-01"}, "", "outside", NOANSWER, "the year 10000"},
    {{"add", "yyyy", "2147483647", "1"}, "", "outside", NOANSWER, "the largest number"},
    {{"add", "ww", "-2147483648", "9999999"}, "", "outside", NOANSWER, "the smallest number of weeks"},
    {{"add", "q", "2147483647", "1"}, "", "outside", NOANSWER, "the most quarters"},
    {{"add", "m", "-231348", "29279-01-23"}, "", "outside", NOANSWER, "the year 10000, from 29279"},
    {{"add", "m", "2147483648", "1"}, "", "'2147483648': number outside -2147483648..2147483647", NOANSWER, "of 32 bits"},
    {{"add", "m", "-2147483649", "1"}, "", "'-2147483649': number outside", NOANSWER, "of 32 bits, below"},
    {{"add", "d", "99999999999999999999999", "1"}, "", "number outside", NOANSWER, "more digits than any integer: still a number"},
    {{"add", "d", "-0000000000000000000000000000001", "2"}, "1899-12-31\n", "", SUCCESS, "leading zeros make no number larger"},
    {{"part", "d", "10000-01-01"}, "", "no part", NOANSWER, "no parts after 9999"},
};
// clang-format on

TEST(Tool, SaysWhyThereIsNoAnswer) {
  // These questions are well formed but name a date or a number that does not exist or lies out of
  // range, so the status is NOANSWER and standard output stays empty, without even a line end. The
  // row with many leading zeros is the exception: it has as many digits as a number that is
  // refused, yet its value is -1, so it must be answered.
  for (const Case& c : FAULTS) {
    check(c);
  }
}

// clang-format off
const Case TROUBLES[] = {
    {{"serial", "abc"}, "", "'abc': not a date", TROUBLE, "no date at all"},
    {{"serial", "1e5"}, "", "'1e5': not a date", TROUBLE, "no exponents"},
    {{"add", "d", "1e5", "1"}, "", "'1e5': not a number", TROUBLE, "not as NUMBER either"},
    {{"serial", "2000-1-31"}, "", "not a date", TROUBLE, "months have two digits"},
    {{"serial", "02000-01-01"}, "", "not a date", TROUBLE, "five-digit years start after 9999"},
    {{"serial", "2000-01-31x"}, "", "not a date", TROUBLE, "trailing text"},
    {{"serial", "2000/01/31"}, "", "not a date", TROUBLE, "other separators"},
    {{"serial", ""}, "", "not a date", TROUBLE, "an empty operand"},
    {{"add", "m", "x", "1"}, "", "'x': not a number", TROUBLE, "NUMBER is a number"},
    {{"add", "m", "1.5", "1"}, "", "not a number", TROUBLE, "an integer"},
    {{"serial", "2000-01-31 x"}, "", "not a date", TROUBLE, "white space only around"},
    {{"add", "m", "-", "2000-01-01"}, "", "'-' (standard input) may only be followed by '-'", TROUBLE, "not as NUMBER alone"},
    {{"diff", "d", "-", "2000-01-01"}, "", "may only be followed by '-'", TROUBLE, "not as DATE1 alone"},
    {{"part", "-", "2000-01-01"}, "", "may only be followed by '-'", TROUBLE, "not as INTERVAL alone"},
    {{"add", "-", "1", "-"}, "", "may only be followed by '-'", TROUBLE, "not with an operand between"},
    {{"diff", "d", " - ", "1"}, "", "may only be followed by '-'", TROUBLE, "with white space too"},
    {{"serial", "2000-0a-01"}, "", "'2000-0a-01': not a date", TROUBLE, "a letter in the month"},
    {{"serial", "2000-01x01"}, "", "'2000-01x01': not a date", TROUBLE, "another separator before the day"},
    {{"serial", "2000x01-01"}, "", "'2000x01-01': not a date", TROUBLE, "and before the month"},

    {{}, "", "missing command", TROUBLE, "no command"},
    {{"--serial"}, "", "missing command", TROUBLE, "an option only"},
    {{"serials", "1"}, "", "'serials': unknown command", TROUBLE, "commands are matched whole"},
    {{"SERIAL", "1"}, "", "'SERIAL': unknown command", TROUBLE, "commands are lower case only"},
    {{"Add", "m", "1", "1"}, "", "'Add': unknown command", TROUBLE, "in every letter"},
    {{"--bogus", "serial", "1"}, "", "'--bogus': unknown option", TROUBLE, "options are known"},
    {{"-1", "serial", "1"}, "", "'-1': unknown option", TROUBLE, "before the command, '-' starts options"},
    {{"-", "1"}, "", "'-': unknown command", TROUBLE, "a lone '-' is no option"},
    {{"", "1"}, "", "'': unknown command", TROUBLE, "an empty command"},
    {{"-H", "serial", "1"}, "", "'-H': unknown option", TROUBLE, "-h in lower case only"},
    {{"--helq"}, "", "'--helq': unknown option", TROUBLE, "options are matched whole"},
    {{"--versioN"}, "", "'--versioN': unknown option", TROUBLE, "in every letter"},
    {{"serial"}, "", "missing operands", TROUBLE, "no DATE"},
    {{"serial", "1", "2"}, "", "extra operands", TROUBLE, "two DATEs"},
    {{"add", "m", "1"}, "", "usage: mirval16 add INTERVAL NUMBER DATE", TROUBLE, "the synopsis"},
    {{"add", "mm", "1", "1"}, "", "'mm': unknown interval", TROUBLE, "a letter doubled"},
    {{"add", "", "1", "1"}, "", "unknown interval", TROUBLE, "the empty string"},
    {{"part", "x", "1x"}, "", "unknown interval", TROUBLE, "the interval is judged first"},
};
// clang-format on

TEST(Tool, ReportsTrouble) {
  // Here the text itself cannot be read as a question. The rows also fix what is judged first:
  // with a bad interval and a bad date in one call, the message is about the interval. Since check
  // wants a single line on standard error, the synopsis has to stand on the same line as the
  // fault.
  for (const Case& c : TROUBLES) {
    check(c);
  }
}

TEST(Tool, HelpAndVersionGoToStandardOutput) {
  const tooltest::Run help = runTool({"--help"});
  EXPECT_EQ(help.status, SUCCESS);
  EXPECT_TRUE(help.out.starts_with("Usage: mirval16")) << help.out;
  EXPECT_NE(help.out.find("mirval16 add month 1 2000-01-31"), std::string::npos);
  EXPECT_NE(help.out.find("at most 65536 bytes"), std::string::npos) << "the line limit";
  EXPECT_NE(help.out.find("mirval16 diff days - -"), std::string::npos) << "operands per line";
  EXPECT_EQ(help.err, "");
  const tooltest::Run shortHelp = runTool({"-h", "serial", "x"});
  EXPECT_EQ(shortHelp.out, help.out) << "-h is --help, whatever follows";
  EXPECT_EQ(shortHelp.status, SUCCESS);

  const tooltest::Run version = runTool({"--version"});
  EXPECT_EQ(version.status, SUCCESS);
  EXPECT_EQ(version.out, "mirval16 " MIRVAL16_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// Output that cannot be written is trouble, said on standard error, for
// help, for one answer and for a column; a column stops at the first
// failed write instead of reading the rest of its input.
TEST(Tool, ReportsAWriteError) {
  constexpr const char* FULL = "/dev/full";  // every write fails with ENOSPC
  // Not every system has this device, and runTool opens a named output without creating it, so the
  // test is skipped where it is absent.
  if (!std::filesystem::exists(FULL)) {
    GTEST_SKIP() << "SKIPPED: no " << FULL;
  }
  // 200000 lines of 11 bytes are 2.2 MB of input and would give 1.2 MB of answers, so writes fail
  // long before the input ends and not just in a last flush.
  std::string column;
  for (int line = 0; line < 200000; ++line) {
    column += "2000-01-31\n";
  }
  const struct {
    std::vector<std::string> args;
    std::string input;
    const char* why;
  } runs[] = {
      {{"--help"}, "", "help"},
      {{"--version"}, "", "the version"},
      {{"serial", "2000-01-31"}, "", "one answer"},
      {{"serial", "1900-02-29"}, "", "no answer, and nothing written: no write fails"},
      {{"serial", "-"}, column, "a column larger than any buffer"},
      {{"serial", "-"}, "1900-02-29\n", "a column that writes an empty line"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.why);
    const tooltest::Run got = runTool(run.args, run.input, FULL);
    // Picks out the one run that writes nothing to standard output, so its own fault and status
    // stand. The last row holds the same date but on standard input; its arguments end in "-", and
    // the blank line it writes for that date does fail.
    if (run.args.back() == "1900-02-29") {
      EXPECT_EQ(got.status, NOANSWER);
      EXPECT_EQ(got.err, "mirval16: '1900-02-29': no such date\n");
      continue;
    }
    EXPECT_EQ(got.status, TROUBLE);
    // Only the end is compared, because a column may report a bad line before the write fails, as
    // the last row does. The reason is the C library's text for ENOSPC.
    EXPECT_TRUE(got.err.ends_with("mirval16: write error: No space left on device\n")) << got.err;
  }
}

// Input that cannot be read is trouble, said on standard error, whatever
// was answered before; for one operand per line and for two.
TEST(Tool, ReportsAReadError) {
  constexpr const char* DIRECTORY = "/";  // opens for reading, but read() fails with EISDIR
  for (const auto& args : {std::vector<std::string>{"serial", "-"},
                           std::vector<std::string>{"diff", "d", "-", "-"}}) {
    SCOPED_TRACE(args.size());
    const tooltest::Run got = runTool(args, {}, nullptr, DIRECTORY);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "mirval16: read error: Is a directory\n");
    EXPECT_EQ(got.status, TROUBLE);
  }
}

// --- Columns on standard input -------------------------------------------

TEST(Batch, AnswersEveryLineAndReportsBadLinesByNumber) {
  // Six lines: the fourth has spaces around it and a CR LF end, and the last has no line end at
  // all but counts like the others. The three faults leave blank lines, so the answer 36585 still
  // stands in sixth place.
  const tooltest::Run run =
      runTool({"serial", "-"}, "2000-01-31\n\n1900-02-29\n  36526 \r\nabc\n2000-02-29");
  EXPECT_EQ(run.out, "36556\n\n\n36526\n\n36585\n") << "one output line per input line";
  EXPECT_EQ(run.status, TROUBLE) << "the worst line counts: an empty line and abc are no dates";
  EXPECT_EQ(run.err,
            "mirval16: line 2: empty line: expected YYYY-MM-DD, a serial or today\n"
            "mirval16: line 3: '1900-02-29': no such date\n"
            "mirval16: line 5: 'abc': not a date: expected YYYY-MM-DD, a serial or today\n");
}

// The status of a column is that of its worst line, wherever that line is:
// trouble before a line without an answer is still trouble.
TEST(Batch, TheWorstLineGivesTheStatus) {
  // The first two rows hold the same lines in both orders. A status taken from the last line would
  // fail the first row, one taken from the first line the second, and the final row has its fault
  // in the middle, where both would miss it.
  const struct {
    const char* input;
    int status;
    const char* why;
  } columns[] = {
      {"abc\n1900-02-29\n", TROUBLE, "trouble, then no answer"},
      {"1900-02-29\nabc\n", TROUBLE, "no answer, then trouble"},
      {"abc\n2000-01-01\n", TROUBLE, "trouble, then an answer"},
      {"1900-02-29\n2000-01-01\n", NOANSWER, "no answer, then an answer"},
      {"2000-01-01\n1900-02-29\n2000-01-01\n", NOANSWER, "an answer on either side"},
  };
  for (const auto& column : columns) {
    const tooltest::Run run = runTool({"serial", "-"}, column.input);
    EXPECT_EQ(run.status, column.status) << column.why;
  }
}

TEST(Batch, SucceedsWhenEveryLineHasAnAnswer) {
  // The fixed date is a Saturday and ww counts the Sundays crossed. The next day is one, giving 1;
  // the same day gives 0; the Saturday before gives -1, for the Sunday between; and 2023-01-22
  // gives 4, for the Sundays 1, 8, 15 and 22.
  const tooltest::Run run = runTool({"diff", "ww", "2022-12-31", "-"},
                                    "2023-01-01\r\n2022-12-31\n2022-12-24\n2023-01-22\n");
  EXPECT_EQ(run.out, "1\n0\n-1\n4\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, SUCCESS);

  // Empty input has no lines, so not even a blank answer line is printed. An input of one line end
  // would be one empty line, and trouble.
  const tooltest::Run empty = runTool({"date", "-"}, "");
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.status, SUCCESS) << "no lines, no fault";

  // NUMBER is fixed and each line is a DATE: 2 moves back to 1, the first serial, and 1 would move
  // to 0, which is no date.
  const tooltest::Run serials = runTool({"--serial", "add", "d", "-1", "-"}, "2\n1\n");
  EXPECT_EQ(serials.out, "1\n\n");
  EXPECT_EQ(serials.status, NOANSWER) << "a line without an answer, none without a question";
  EXPECT_NE(serials.err.find("line 2: '1': the result lies outside"), std::string::npos);
}

// The answers of one block of input fill the output's buffer (64 KiB) to
// its last byte with a date, and the line end comes after: 10 answers of
// 12 bytes and 5946 of 11 are 65526 bytes, the next date's 10 end the
// buffer.  (The asan preset sees a write past it.)
TEST(Batch, ALineEndAfterAFullBuffer) {
  constexpr std::size_t BUFFER = std::size_t{1} << 16;
  std::string input;
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    input += "2958466\n";
    expected += "10000-01-01\n";
  }
  for (int i = 0; i < 5946 + 2; ++i) {
    input += "1\n";
    expected += "1899-12-31\n";
  }
  ASSERT_EQ(10 * 12 + 5946 * 11 + 10, BUFFER);
  const tooltest::Run run = runTool({"date", "-"}, input);
  EXPECT_EQ(run.status, SUCCESS) << run.err;
  EXPECT_TRUE(run.out == expected) << "the answers differ";
}

TEST(Batch, SkipsALineTooLongAndGoesOn) {
  // The first line is more than three times the limit, so one further read of the same size would
  // not reach its end. The last is too long as well and has no line end. Length is judged before
  // content: the sevens are not reported as a serial out of range, nor the spaces as an empty
  // line.
  const std::string input = std::string(200000, '7') + "\n2000-01-31\n" + std::string(70000, ' ');
  const tooltest::Run run = runTool({"serial", "-"}, input);
  EXPECT_EQ(run.out, "\n36556\n\n");
  EXPECT_EQ(run.status, TROUBLE);
  EXPECT_EQ(run.err,
            "mirval16: line 1: line too long: lines hold at most 65536 bytes\n"
            "mirval16: line 3: line too long: lines hold at most 65536 bytes\n");
}

TEST(Batch, OnlyTheLastOperandsReadStandardInput) {
  const tooltest::Run notLast = runTool({"diff", "d", "-", "2000-01-01"}, "2000-01-01\n");
  EXPECT_EQ(notLast.out, "");
  EXPECT_EQ(notLast.status, TROUBLE);
  EXPECT_EQ(notLast.err, "mirval16: '-' (standard input) may only be followed by '-'\n");

  const tooltest::Run badNumber = runTool({"add", "m", "x", "-"}, "2000-01-01\n");
  EXPECT_EQ(badNumber.out, "") << "no line is read when a fixed operand is bad";
  EXPECT_EQ(badNumber.status, TROUBLE);

  const tooltest::Run noNumber = runTool({"add", "m", "2147483648", "-"}, "2000-01-01\n");
  EXPECT_EQ(noNumber.out, "");
  EXPECT_EQ(noNumber.status, NOANSWER) << "a number, but beyond every move of the range";

  const tooltest::Run badInterval = runTool({"part", "zz", "-"}, "2000-01-01\n");
  EXPECT_EQ(badInterval.out, "");
  EXPECT_EQ(badInterval.status, TROUBLE);
}

// --- Whole ranges -----------------------------------------------------------

// Appends value (>= 0) in decimal, with zeros in front up to width digits.
void appendDecimal(std::string& text, std::int64_t value, std::size_t width = 1) {
  // Room for the 19 digits of the largest 64-bit value; width may be at most 24, as the padding is
  // written here too.
  char digits[24];
  std::size_t count = 0;
  // Runs at least once, so that 0 gives one digit and not an empty text.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  // The digits stand last first, so zeros added at this end come to the front when the array is
  // turned round: 5 with width 2 is stored as 5, 0 and appended as 05.
  while (count < width) {
    digits[count++] = '0';
  }
  std::reverse(digits, digits + count);
  text.append(digits, count);
}

// Writes a date as the tool prints it, with the line end, so the result serves both as input and
// as expected output. Four is the least width of the year, not the most: the year 10000 keeps its
// five digits.
void appendIsoDate(std::string& text, std::chrono::year_month_day date) {
  appendDecimal(text, static_cast<int>(date.year()), 4);
  text += '-';
  appendDecimal(text, static_cast<unsigned>(date.month()), 2);
  text += '-';
  appendDecimal(text, static_cast<unsigned>(date.day()), 2);
  text += '\n';
}

// The lines are views into text, so the string behind it must outlive them. Blank lines are kept,
// as they stand for questions without an answer, but a line end at the close of the text does not
// add one more.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // A last line without a line end is found as npos. Adding 1 to that would wrap round to 0,
    // remove nothing and repeat the line for ever, so the whole rest is removed instead.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Each '-' takes one field of every line, the fields separated by white
// space: one answer (or one empty line and one message) per line.
TEST(Fields, EachDashTakesOneFieldOfTheLine) {
  const std::string range = "outside 1899-12-31..9999-12-31";
  const std::string noDate = "not a date: expected YYYY-MM-DD, a serial or today";
  // clang-format off
  const struct {
    std::vector<std::string> args;
    std::string input;
    const char* out;
    std::string err;  // all of standard error
    int status;
    const char* why;
  } columns[] = {
      {{"diff", "days", "-", "-"}, "2000-01-01 2000-02-01\n", "31\n", "", SUCCESS, "two dates, a space between"},
      {{"diff", "days", "-", "-"}, "2000-01-01\t2000-03-01\r\n", "60\n", "", SUCCESS, "a tab, as cut and paste write, and CR LF"},
      {{"diff", "days", "-", "-"}, " \t36526 \t\v 36556\f\n", "30\n", "", SUCCESS, "runs of white space, and around"},
      {{"diff", "days", "-", "-"}, "2000-02-01 2000-01-01", "-31\n", "", SUCCESS, "in order: DATE1 DATE2, the last line without a line end"},
      {{"diff", "m", "-", "-"}, "36526 2000-03-01\n", "2\n", "", SUCCESS, "a serial and a date"},
      {{"--serial", "add", "m", "-", "-"}, "1 2000-01-31\n-1 36616\n", "36585\n36585\n", "", SUCCESS, "NUMBER DATE"},
      {{"add", "-", "-", "-"}, "month 1 2000-01-31\nY 1 2024-01-15\n", "2000-02-29\n2024-01-16\n", "", SUCCESS, "INTERVAL NUMBER DATE"},
      {{"part", "-", "-"}, "ww 2000-12-31\nquarter 36526\n", "54\n1\n", "", SUCCESS, "INTERVAL DATE"},
      {{"diff", "-", "-", "-"}, "yyyy 2000-01-01 2001-01-01\n", "1\n", "", SUCCESS, "INTERVAL DATE1 DATE2"},
      {{"diff", "d", "2000-01-01", "-"}, "2000-01-02 2000-01-03\n", "\n",
       "mirval16: line 1: '2000-01-02 2000-01-03': " + noDate + "\n", TROUBLE, "one '-' takes the whole line, as an operand"},
      {{"diff", "d", "-", "-"}, "2000-01-01\n", "\n",
       "mirval16: line 1: '2000-01-01': expected 2 operands per line (DATE1 DATE2), found 1\n", TROUBLE, "a field too few"},
      {{"diff", "d", "-", "-"}, "1 2 3\n", "\n",
       "mirval16: line 1: '1 2 3': expected 2 operands per line (DATE1 DATE2), found 3\n", TROUBLE, "a field too many"},
      {{"add", "m", "-", "-"}, " \t\n", "\n",
       "mirval16: line 1: expected 2 operands per line (NUMBER DATE), found 0\n", TROUBLE, "white space only"},
      {{"add", "-", "-", "-"}, "m 1\n", "\n",
       "mirval16: line 1: 'm 1': expected 3 operands per line (INTERVAL NUMBER DATE), found 2\n", TROUBLE, "the names of the fields"},
      {{"diff", "d", "-", "-"}, "\x01\x01\x01 2000-01-01\n", "\n",
       "mirval16: line 1: '\\x01\\x01\\x01': " + noDate + "\n", TROUBLE, "a control byte is text, and the space after it separates"},
      {{"diff", "d", "-", "-"}, "abc 2000-13-01\n", "\n",
       "mirval16: line 1: 'abc': " + noDate + "\n", TROUBLE, "DATE1 is read first, and quoted alone"},
      {{"diff", "d", "-", "-"}, "2000-01-01 2000-13-01\n", "\n",
       "mirval16: line 1: '2000-13-01': no such date\n", NOANSWER, "then DATE2"},
      {{"add", "-", "-", "-"}, "yr 1 2000-01-01\n", "\n",
       "mirval16: line 1: 'yr': unknown interval: use " INTERVAL_NAMES_ACCEPTED " (see mirval16 --help)\n", TROUBLE, "an interval of a line"},
      {{"add", "m", "-", "-"}, "1.5 2000-01-01\n", "\n",
       "mirval16: line 1: '1.5': not a number\n", TROUBLE, "a NUMBER of a line"},
      {{"add", "m", "-", "-"}, "1 9999-12-31\n", "\n",
       "mirval16: line 1: '1 9999-12-31': the result lies " + range + "\n", NOANSWER, "no answer: the whole line quoted"},
      {{"diff", "d", "-", "-"}, "1 2\n1\n1 -\n3 1\n1900-02-29 1\n", "1\n\n\n-2\n\n",
       "mirval16: line 2: '1': expected 2 operands per line (DATE1 DATE2), found 1\n"
       "mirval16: line 3: '-': " + noDate + "\n"
       "mirval16: line 5: '1900-02-29': no such date\n", TROUBLE, "line numbers, one output line each, the worst status"},
      {{"diff", "d", "-", "-"}, std::string(70000, ' ') + "\n1 2\n", "\n1\n",
       "mirval16: line 1: line too long: lines hold at most 65536 bytes\n", TROUBLE, "the longest line, as for one operand"},
  };
  // clang-format on
  for (const auto& c : columns) {
    SCOPED_TRACE(c.why);
    const tooltest::Run run = runTool(c.args, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// Two dates on every line, the whole range: each serial's date beside a
// serial far from it, differences in days and in months crossed, against
// the standard library's calendar.
TEST(Fields, TwoDatesOnEveryLineOfTheRange) {
  std::string input;
  input.reserve(std::size_t{20} * MAXCONVERTIBLE);
  std::vector<std::int32_t> seconds;
  seconds.reserve(MAXCONVERTIBLE);
  for (std::int32_t serial = 1; serial <= MAXCONVERTIBLE; ++serial) {
    // A multiplier prime to the count visits every serial as the second.
    const auto second =
        static_cast<std::int32_t>(std::int64_t{serial} * 7919 % MAXCONVERTIBLE + 1);
    seconds.push_back(second);
    appendIsoDate(input, reference::dateOf(serial));
    input.back() = serial % 2 == 0 ? '\t' : ' ';
    appendDecimal(input, second);
    input += '\n';
  }
  for (const char* interval : {"d", "m"}) {
    SCOPED_TRACE(interval);
    const tooltest::Run run = runTool({"diff", interval, "-", "-"}, input);
    EXPECT_EQ(run.status, SUCCESS) << run.err.substr(0, 1000);
    const std::vector<std::string_view> got = linesOf(run.out);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(MAXCONVERTIBLE));
    int failures = 0;
    std::string want;
    for (std::int32_t serial = 1; serial <= MAXCONVERTIBLE && failures < 10; ++serial) {
      const std::int32_t second = seconds[static_cast<std::size_t>(serial - 1)];
      std::int64_t count = second - serial;
      if (*interval == 'm') {
        const auto monthsOf = [](std::chrono::year_month_day date) {
          return std::int64_t{static_cast<int>(date.year())} * 12 +
                 static_cast<unsigned>(date.month());
        };
        count = monthsOf(reference::dateOf(second)) - monthsOf(reference::dateOf(serial));
      }
      want = std::to_string(count);
      if (got[static_cast<std::size_t>(serial - 1)] != want) {
        ADD_FAILURE() << serial << " to " << second << ": got '"
                      << got[static_cast<std::size_t>(serial - 1)] << "', want " << want;
        ++failures;
      }
    }
  }
}

// Every serial the tool reads to its date and that date back, against the
// standard library's calendar.
TEST(Batch, EverySerialToItsDateAndBack) {
  // Both columns come from the reference and are built side by side, so line n of either one
  // belongs to serial n.
  std::string serials;
  std::string dates;
  // At most 7 digits and a line end for a serial, and at most 12 bytes for a date with a
  // five-digit year, so neither string of many megabytes has to grow and be copied in the loop.
  serials.reserve(std::size_t{9} * MAXCONVERTIBLE);
  dates.reserve(std::size_t{12} * MAXCONVERTIBLE);
  for (std::int32_t serial = 1; serial <= MAXCONVERTIBLE; ++serial) {
    appendDecimal(serials, serial);
    serials += '\n';
    appendIsoDate(dates, reference::dateOf(serial));
  }
  const tooltest::Run toDates = runTool({"date", "-"}, serials);
  // A systematic fault could put millions of messages here; the first 1000 bytes are enough to see
  // its kind.
  EXPECT_EQ(toDates.status, SUCCESS) << toDates.err.substr(0, 1000);
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both columns in full when they
  // differ.
  EXPECT_TRUE(toDates.out == dates) << "the dates differ";

  // Reads the reference's dates and not the output of the first run, so a fault in one direction
  // does not spoil the test of the other.
  const tooltest::Run toSerials = runTool({"serial", "-"}, dates);
  EXPECT_EQ(toSerials.status, SUCCESS) << toSerials.err.substr(0, 1000);
  EXPECT_TRUE(toSerials.out == serials) << "the serials differ";
}

// Moves of more months than a 16-bit month field holds, from every date of
// the range, against the standard library with the day cut back.
TEST(Batch, LongMonthMovesFromEveryDate) {
  // The tool gets interval and number, the reference gets months, so the two must agree: 20000
  // quarters back are 60000 months back. A signed 16-bit field ends at 32767, which both moves
  // exceed, one in each direction.
  struct Move {
    const char* interval;
    std::int32_t number;
    std::int32_t months;
  };
  const Move moves[] = {{"m", 40000, 40000}, {"Q", -20000, -60000}};
  std::string input;
  for (std::int32_t serial = 1; serial <= MAXSERIAL; ++serial) {
    appendDecimal(input, serial);
    input += '\n';
  }
  for (const Move& move : moves) {
    SCOPED_TRACE(std::string(move.interval) + " " + std::to_string(move.number));
    // With --serial the answers are plain numbers, which can be set against the reference's
    // serials. The run must live as long as got, whose lines point into its output.
    const tooltest::Run run =
        runTool({"--serial", "add", move.interval, std::to_string(move.number), "-"}, input);
    const std::vector<std::string_view> got = linesOf(run.out);
    // Stops the test when the number of lines is wrong, since the loop below takes line serial - 1
    // without a check of its own.
    ASSERT_EQ(got.size(), static_cast<std::size_t>(MAXSERIAL));
    int failures = 0;
    bool anyOutside = false;
    std::string want;
    // Ends after ten differences, so that a general fault does not print millions of them. The
    // test has failed by then.
    for (std::int32_t serial = 1; serial <= MAXSERIAL && failures < 10; ++serial) {
      using namespace std::chrono;
      const year_month_day start = reference::dateOf(serial);
      // Moves year and month without the day, so no date that does not exist, such as 31 April,
      // arises on the way.
      const year_month reached = year_month{start.year(), start.month()} + months{move.months};
      // The day is cut to the length of the month reached. Serial 1 is 1899-12-31; 40000 months
      // are 3333 years and 4 months, which leads to April 5233 and so to 5233-04-30.
      const day last = year_month_day_last{reached.year(), month_day_last{reached.month()}}.day();
      const year_month_day date{reached.year(), reached.month(), std::min(start.day(), last)};
      want.clear();
      // A result outside the range leaves want empty, which matches the blank line the tool prints
      // for it. For 40000 months the last start with an answer is 6666-08-31, which reaches
      // 9999-12-31; for 60000 months back, or 5000 years, the first is 6899-12-31.
      if (date >= 1899y / December / 31 && date <= 9999y / December / 31) {
        appendDecimal(want, reference::serialOf(date));
      }
      anyOutside = anyOutside || want.empty();
      const std::string_view line = got[static_cast<std::size_t>(serial - 1)];
      if (line != want) {
        ADD_FAILURE() << "from " << serial << ": got '" << line << "', want '" << want << "'";
        ++failures;
      }
    }
    // Both moves push some dates out of the range, so one blank line among millions of answers is
    // enough to make the status NOANSWER.
    EXPECT_EQ(run.status, anyOutside ? NOANSWER : SUCCESS);
  }
}

}  // namespace
