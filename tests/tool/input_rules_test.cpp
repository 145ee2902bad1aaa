// The rules of text that operands and input lines share: white space, the
// byte order mark, the longest line, and how a message shows what it read.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "run_tool.hpp"
#include "tool_case.hpp"

namespace {

using tooltest::Case;
using tooltest::check;
using tooltest::NOANSWER;
using tooltest::runTool;
using tooltest::SUCCESS;
using tooltest::TROUBLE;

// Counted in bytes, without the line end. The tests below build lines of just this length and of
// one and two bytes more, while the message they expect spells the number out, so a new limit has
// to be changed in both places.
constexpr std::size_t MAXLINE = 65536;  // as --help says

// The same text, as an operand and as a line of a column, gets the same
// answer (or the same fault) from one rule.
TEST(InputRules, OperandsAndLinesShareOneWhiteSpaceRule) {
  // A row's text must hold no line feed: it is run once as an operand and once as a line, and a
  // line feed would make two lines of it. An empty answer goes with either kind of fault, and
  // status tells a question without an answer from trouble.
  const struct {
    std::string text;
    const char* answer;  // the serial, or "" for a fault
    int status;
    const char* why;
  } texts[] = {
      {"2000-01-31", "36556", SUCCESS, "nothing around"},
      {" 2000-01-31", "36556", SUCCESS, "a space before"},
      {"2000-01-31\t", "36556", SUCCESS, "a tab after"},
      {"\v\f 2000-01-31 \r", "36556", SUCCESS, "every ASCII white space"},
      {" \t36556  ", "36556", SUCCESS, "around a serial"},
      {"2000- 01-31", "", TROUBLE, "none inside"},
      {"\xC2\xA0" "2000-01-31", "", TROUBLE, "a no-break space is no white space"},
      {" 1900-02-29 ", "", NOANSWER, "a question without an answer stays one"},
      {" \t ", "", TROUBLE, "white space only is empty"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(std::string(t.why) + ": [" + t.text + "]");
    const tooltest::Run operand = runTool({"serial", t.text});
    const tooltest::Run line = runTool({"serial", "-"}, t.text + "\n");
    const std::string answer = std::string(t.answer) + "\n";
    // A fault leaves standard output empty for an operand, but a column still prints a blank line,
    // so that answer lines stay in step with input lines.
    EXPECT_EQ(operand.out, *t.answer == '\0' ? "" : answer);
    EXPECT_EQ(line.out, *t.answer == '\0' ? "\n" : answer);
    EXPECT_EQ(operand.status, t.status);
    EXPECT_EQ(line.status, t.status);
    // Both kinds of fault must say something and an answer must say nothing. The texts are not
    // compared here, as the message for a line also carries its line number.
    EXPECT_EQ(operand.err.empty(), t.status == SUCCESS) << operand.err;
    EXPECT_EQ(line.err.empty(), t.status == SUCCESS) << line.err;
  }
}

TEST(InputRules, SkipsAByteOrderMarkAtTheStartOfTheInputOnly) {
  // The UTF-8 form of U+FEFF. Cut to two bytes, or at the start of the second line, it stays part
  // of the text and is shown escaped. Alone at the start it still makes one line, an empty one,
  // which gets a blank answer line.
  const std::string mark = "\xEF\xBB\xBF";
  // clang-format off
  const struct {
    std::string input;
    const char* out;
    const char* err;
    int status;
    const char* why;
  } inputs[] = {
      {mark + "2000-01-31\r\n36526\n", "36556\n36526\n", "", SUCCESS, "a file from an editor that writes one"},
      {mark + " 36526\n", "36526\n", "", SUCCESS, "white space after it"},
      {mark, "\n", "mirval16: line 1: empty line", TROUBLE, "nothing after it"},
      {"36526\n" + mark + "2000-01-31\n", "36526\n\n",
       "mirval16: line 2: '\\xEF\\xBB\\xBF2000-01-31': not a date", TROUBLE, "only at the start"},
      {"\xEF\xBB" "2000-01-31\n", "\n", "mirval16: line 1: '\\xEF\\xBB2000-01-31': not a date",
       TROUBLE, "only a whole one"},
  };
  // clang-format on
  for (const auto& i : inputs) {
    SCOPED_TRACE(i.why);
    const tooltest::Run run = runTool({"serial", "-"}, i.input);
    EXPECT_EQ(run.out, i.out);
    EXPECT_EQ(run.status, i.status);
    EXPECT_TRUE(run.err.starts_with(i.err)) << run.err;
  }
  check({{"serial", mark + "2000-01-31"}, "", "'\\xEF\\xBB\\xBF2000-01-31': not a date", TROUBLE,
         "an operand is text already: a mark in it is no date"});
}

// clang-format off
const Case SHOWN[] = {
    {{"serial", "20\x01" "00"}, "", "'20\\x0100': not a date", TROUBLE, "a control character"},
    {{"serial", "\x7F"}, "", "'\\x7F': not a date", TROUBLE, "delete"},
    {{"serial", "2000-01-3\xC3\xA9"}, "", "'2000-01-3\\xC3\\xA9': not a date", TROUBLE, "UTF-8, byte by byte"},
    {{"serial", "\\x41"}, "", "'\\\\x41': not a date", TROUBLE, "a backslash is doubled: no escape is forged"},
    {{"serial", "a b~"}, "", "'a b~': not a date", TROUBLE, "printable ASCII as it is"},
    {{"part", "w\xFF", "1"}, "", "'w\\xFF': unknown interval", TROUBLE, "in an interval"},
    {{"add", "d", "\xE2\x88\x92" "1", "1"}, "", "'\\xE2\\x88\\x921': not a number", TROUBLE, "a minus sign is no hyphen"},
    {{"s\xEF" "rial", "1"}, "", "'s\\xEFrial': unknown command", TROUBLE, "in a command"},
    {{"--\x1B[2J", "serial", "1"}, "", "'--\\x1B[2J': unknown option", TROUBLE, "in an option: no terminal escape gets through"},
};
// clang-format on

TEST(InputRules, MessagesShowBytesThatAreNotPrintableAsciiEscaped) {
  for (const Case& c : SHOWN) {
    check(c);
  }
  // A line of a column too, and a long text cut after 64 of its bytes.
  const tooltest::Run run =
      runTool({"serial", "-"}, "\t\x01\xEF\n" + std::string(100, '\x80') + "\n");
  // The limit of 64 counts bytes as read, before they are escaped: each becomes four characters,
  // so the quote holds 256 characters for 64 of the 100 bytes.
  std::string cut;
  for (int byte = 0; byte < 64; ++byte) {
    cut += "\\x80";
  }
  const std::string why = "': not a date: expected YYYY-MM-DD, a serial or today\n";
  EXPECT_EQ(run.err, "mirval16: line 1: '\\x01\\xEF" + why + "mirval16: line 2: '" + cut + "..." + why);
}

// A message cuts a long text after 64 bytes, but its reason is the fault of
// the whole text: what the cut hides counts.
TEST(InputRules, ACutQuoteKeepsTheFaultOfTheWholeText) {
  // Just as long as a quote may be, so whatever is appended is hidden: 64 ones and an x look the
  // same in a message as 65 ones, and only the reason and the status tell them apart.
  const std::string digits(64, '1');
  const std::string shown = "'" + digits + "...': ";
  const struct {
    std::vector<std::string> args;
    const char* out;
    std::string err;
    int status;
    const char* why;
  } cases[] = {
      {{"serial", digits + "x"}, "", shown + "not a date", TROUBLE, "the x that the cut hides"},
      {{"add", "d", digits + "x", "1"}, "", shown + "not a number", TROUBLE, "as a NUMBER"},
      {{"add", "d", digits + "1", "1"}, "", shown + "number outside -2147483648..2147483647",
       NOANSWER, "65 digits are a number beyond 32 bits, not trouble"},
      {{"date", digits + "1"}, "", shown + "no date: serials run from 1", NOANSWER, "and no serial"},
      {{"date", std::string(70, '0') + "1"}, "1899-12-31\n", "", SUCCESS, "zeros in front: serial 1"},
      {{"part", std::string(70, 'm'), "1"}, "", "'" + std::string(64, 'm') + "...': unknown interval",
       TROUBLE, "an interval longer than any name"},
      {{"part", "m" + std::string(70, ' ') + "x", "1"}, "", "'m    ", TROUBLE, "spaces inside, then more"},
  };
  for (const auto& c : cases) {
    check({c.args, c.out, c.err.c_str(), c.status, c.why});
  }
}

// Lines of MAXLINE bytes are read, white space and all; one byte more is
// too long, and the line end (LF or CR LF) is not counted.
TEST(InputRules, ReadsLinesUpToTheLimitThatHelpStates) {
  const std::string date = "2000-01-31";
  const std::string longest = std::string(MAXLINE - date.size(), ' ') + date;
  const std::string tooLong = " " + longest;
  const struct {
    std::string input;
    const char* out;
    int status;
    const char* why;
  } inputs[] = {
      {longest + "\n" + date + "\n", "36556\n36556\n", SUCCESS, "the longest line"},
      {longest + "\r\n" + date + "\n", "36556\n36556\n", SUCCESS, "with CR LF"},
      {longest, "36556\n", SUCCESS, "the last line, without a line end"},
      {tooLong + "\n" + date + "\n", "\n36556\n", TROUBLE, "one byte more"},
      {tooLong + "\r\n" + date + "\n", "\n36556\n", TROUBLE, "one byte more, with CR LF"},
      {tooLong, "\n", TROUBLE, "one byte more, without a line end"},
      {" " + tooLong + "\n" + date + "\n", "\n36556\n", TROUBLE, "two more: more than the buffer"},
      {" " + tooLong, "\n", TROUBLE, "the buffer filled by the last line, without a line end"},
      {"  " + tooLong, "\n", TROUBLE, "more than the buffer, without a line end"},
  };
  for (const auto& i : inputs) {
    SCOPED_TRACE(i.why);
    const tooltest::Run run = runTool({"serial", "-"}, i.input);
    EXPECT_EQ(run.out, i.out);
    EXPECT_EQ(run.status, i.status);
    EXPECT_EQ(run.err, i.status == SUCCESS
                           ? ""
                           : "mirval16: line 1: line too long: lines hold at most 65536 bytes\n");
  }
}

}  // namespace
