// Names for people at a shell: the long interval names, each an alias of
// one of the library's strings, and today as a DATE.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "reference.hpp"
#include "run_tool.hpp"
#include "tool_case.hpp"

namespace {

using tooltest::Case;
using tooltest::check;
using tooltest::runTool;
using tooltest::SUCCESS;
using tooltest::TROUBLE;

std::string upper(std::string text) {
  for (char& c : text) {
    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return text;
}

// Every long name, in three spellings, answers every command as the
// library's string does, on questions where the intervals differ.
TEST(IntervalNames, AreAliasesOfTheLibrarysStrings) {
  const struct {
    const char* name;
    const char* plural;
    const char* library;
  } aliases[] = {
      {"year", "years", "yyyy"},   {"quarter", "quarters", "q"},     {"month", "months", "m"},
      {"week", "weeks", "ww"},     {"day", "days", "d"},             {"weekday", "weekdays", "w"},
      {"dayofyear", "daysofyear", "y"},
  };
  // 2000-12-31 is a Sunday, the 366th day and in week 54; from it to
  // 2002-03-09 every interval gives a different count.
  const std::vector<std::vector<std::string>> questions = {
      {"add", "", "3", "2000-12-31"},
      {"add", "", "-2", "2000-12-31"},
      {"diff", "", "2000-12-31", "2002-03-09"},
      {"part", "", "2000-12-31"},
  };
  for (const auto& alias : aliases) {
    for (std::vector<std::string> question : questions) {
      question[1] = alias.library;
      const tooltest::Run want = runTool(question);
      ASSERT_EQ(want.status, SUCCESS) << want.err;
      std::string padded(" ");
      padded.append(alias.name).append("\t");
      for (const std::string& spelling :
           {std::string(alias.name), std::string(alias.plural), upper(alias.plural), padded}) {
        question[1] = spelling;
        SCOPED_TRACE(question[0] + " " + spelling);
        const tooltest::Run got = runTool(question);
        EXPECT_EQ(got.out, want.out);
        EXPECT_EQ(got.status, SUCCESS) << got.err;
      }
    }
  }
}

// clang-format off
const Case NAMES[] = {
    {{"add", "year", "1", "2024-01-15"}, "2025-01-15\n", "", SUCCESS, "a year is a year"},
    {{"add", "y", "1", "2024-01-15"}, "2024-01-16\n", "", SUCCESS, "but y stays the library's day of year"},
    {{"add", "Y", "1", "2024-01-15"}, "2024-01-16\n", "", SUCCESS, "in either case"},
    {{"add", "w", "1", "2024-01-15"}, "2024-01-16\n", "", SUCCESS, "and w its weekday: a day"},
    {{"add", "weekday", "1", "2024-01-19"}, "2024-01-20\n", "", SUCCESS, "weekday is W: a Friday moves to Saturday"},
    {{"diff", "weeks", "2023-01-07", "2023-01-08"}, "1\n", "", SUCCESS, "weeks are WW: a Sunday crossed"},
    {{"diff", "weekdays", "2023-01-07", "2023-01-08"}, "0\n", "", SUCCESS, "weekdays W: no whole week"},
    {{"part", "weekday", "2000-01-01"}, "7\n", "", SUCCESS, "Saturday is 7"},
    {{"add", "yr", "1", "1"}, "", "'yr': unknown interval", TROUBLE, "no abbreviations"},
    {{"add", "dayofyears", "1", "1"}, "", "unknown interval", TROUBLE, "one plural of dayofyear"},
    {{"add", "year s", "1", "1"}, "", "unknown interval", TROUBLE, "no white space inside"},
    {{"add", "yearsyearsyearsyears", "1", "1"}, "", "unknown interval", TROUBLE, "longer than any name"},
};
// clang-format on

TEST(IntervalNames, KeepTheLibrarysOwnStrings) {
  for (const Case& c : NAMES) {
    check(c);
  }
}

// Sets TZ for this process and the tool it starts, and puts it back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ"); old != nullptr) {
      old_ = old;
      hadOld_ = true;
    }
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (hadOld_) {
      ::setenv("TZ", old_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::string old_;
  bool hadOld_ = false;
};

std::int32_t localSerialNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  using namespace std::chrono;
  return reference::serialOf(year_month_day{year{local.tm_year + 1900},
                                            month{static_cast<unsigned>(local.tm_mon + 1)},
                                            day{static_cast<unsigned>(local.tm_mday)}});
}

// today is the local date: in two zones 26 hours apart (POSIX TZ strings,
// no time-zone files needed) it is a different day, and each is the date
// that the C library gives there.  A run across midnight may see either
// side of it.
TEST(Today, IsTheLocalDate) {
  std::int32_t seen[2] = {};
  const char* zones[2] = {"MIRVAL-14", "MIRVAL+12"};  // UTC+14 and UTC-12
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(zones[i]);
    const TimeZone zone(zones[i]);
    const std::int32_t before = localSerialNow();
    const tooltest::Run run = runTool({"serial", "today"});
    const std::int32_t after = localSerialNow();
    ASSERT_EQ(run.status, SUCCESS) << run.err;
    seen[i] = std::stoi(run.out);
    EXPECT_TRUE(seen[i] == before || seen[i] == after) << run.out << " " << before;
    EXPECT_EQ(run.err, "");
  }
  EXPECT_GT(seen[0], seen[1]) << "east of UTC is a later date";
}

TEST(Today, IsADateWhereverADateIs) {
  const tooltest::Run serial = runTool({"serial", "today"});
  ASSERT_EQ(serial.status, SUCCESS);
  const std::string today = serial.out.substr(0, serial.out.size() - 1);
  const struct {
    std::vector<std::string> args;
    std::string input;
    const char* why;
  } uses[] = {
      {{"diff", "d", "today", today}, "", "DATE1"},
      {{"diff", "d", today, "TODAY"}, "", "DATE2, in any case"},
      {{"diff", "d", today, " Today "}, "", "with white space"},
      {{"diff", "d", today, "-"}, "today\r\n", "a line of a column"},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.why);
    const tooltest::Run run = runTool(use.args, use.input);
    EXPECT_EQ(run.out, "0\n");
    EXPECT_EQ(run.status, SUCCESS) << run.err;
  }
  check({{"serial", "tomorrow"}, "", "'tomorrow': not a date", TROUBLE, "only today"});
}

}  // namespace
