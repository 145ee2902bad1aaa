// Names for people at a shell: the long interval names, each an alias of
// one of the library's strings, and today as a DATE.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "interval_names.h"
#include "mirval16.h"
#include "reference.hpp"
#include "run_tool.hpp"
#include "tool_case.hpp"

namespace {

using tooltest::Case;
using tooltest::check;
using tooltest::runTool;
using tooltest::SUCCESS;
using tooltest::TROUBLE;

std::string lower(std::string text) {
  for (char& c : text) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return text;
}

std::string upper(std::string text) {
  for (char& c : text) {
    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return text;
}

// A name of the table that every host shares (interval_names.h, whose
// own test checks what each name means) and the library string of its
// interval, in lower case.
struct SharedName {
  std::string name;
  std::string library;
};

std::vector<SharedName> sharedNames() {
  std::size_t count = 0;
  const IntervalName* table = interval_names(&count);
  std::vector<SharedName> names;
  for (std::size_t i = 0; i < count; ++i) {
    names.push_back({table[i].name, lower(interval_library_string(table[i].code))});
  }
  return names;
}

// Every long name of the shared table, in three spellings, answers every
// command as the library's string does, on questions where the intervals
// differ.
TEST(IntervalNames, AreAliasesOfTheLibrarysStrings) {
  std::vector<SharedName> aliases;
  for (const SharedName& row : sharedNames()) {
    if (row.name != row.library) aliases.push_back(row);
  }
  ASSERT_EQ(aliases.size(), 14u) << "seven long names and their plurals";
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
      for (const std::string& spelling : {alias.name, upper(alias.name), " " + alias.name + "\t"}) {
        question[1] = spelling;
        SCOPED_TRACE(question[0] + " " + spelling);
        const tooltest::Run got = runTool(question);
        EXPECT_EQ(got.out, want.out);
        EXPECT_EQ(got.status, SUCCESS) << got.err;
      }
    }
  }
}

// Every name of the table that all hosts share, with the library string
// of its interval, over a spread of serials through
// the whole range of the tool's dates, with numbers of every size and
// sign: each answer is that of the string export called on the library's
// string.  Names alternate between lower, upper and mixed case.
TEST(IntervalNames, EveryNameAnswersAsTheStringExportOfItsLibraryString) {
  const std::vector<SharedName> names = sharedNames();
  ASSERT_EQ(names.size(), 21u);

  // Every 101st serial natively; under an emulator (a cross build), where
  // each run of the tool costs some 20 times more, every 997th.
#if defined(MIRVAL16_TOOL_EMULATOR)
  constexpr std::int32_t STRIDE = 997;
#else
  constexpr std::int32_t STRIDE = 101;
#endif
  constexpr std::int32_t EDGES[] = {1, 2, 60, 61, 36891, 2958464, 2958465, 2958466, 9999999};
  const std::int32_t NUMBERS[] = {1, -7, 1000, 97199, INT32_MIN};
  const std::int32_t FIRSTS[] = {1, 2958465};
  std::size_t index = 0;
  for (const auto& row : names) {
    std::vector<std::int32_t> serials(std::begin(EDGES), std::end(EDGES));
    for (std::int32_t serial = 1 + static_cast<std::int32_t>(index % STRIDE); serial <= MIRVAL16_MAXCONVERTIBLE;
         serial += STRIDE) {
      serials.push_back(serial);
    }
    std::string input;
    for (const std::int32_t serial : serials) {
      input += std::to_string(serial) + "\n";
    }
    std::string name = row.name;
    if (index % 3 == 1) {
      name = upper(name);
    } else if (index % 3 == 2) {
      name[0] = upper(name.substr(0, 1))[0];
    }
    ++index;

    struct Question {
      std::vector<std::string> args;
      std::int32_t (*answer)(const char* library, std::int32_t serial, std::int32_t fixed);
      std::int32_t fixed;
      bool zeroIsNoAnswer;
    };
    std::vector<Question> questions;
    for (const std::int32_t number : NUMBERS) {
      questions.push_back({{"--serial", "add", name, std::to_string(number), "-"},
                           [](const char* library, std::int32_t serial, std::int32_t number) {
                             return LNGDATEADD(library, number, serial);
                           },
                           number, true});
    }
    for (const std::int32_t first : FIRSTS) {
      questions.push_back({{"diff", name, std::to_string(first), "-"},
                           [](const char* library, std::int32_t serial, std::int32_t first) {
                             return LNGDATEDIFF(library, first, serial);
                           },
                           first, false});
    }
    questions.push_back({{"part", name, "-"},
                         [](const char* library, std::int32_t serial, std::int32_t) {
                           return LNGDATEPART(library, serial);
                         },
                         0, true});
    for (const Question& question : questions) {
      std::string shown = "mirval16";
      for (const std::string& arg : question.args) {
        shown += " " + arg;
      }
      SCOPED_TRACE(shown);
      std::string want;
      bool anyWithout = false;
      for (const std::int32_t serial : serials) {
        const std::int32_t answer = question.answer(row.library.c_str(), serial, question.fixed);
        if (answer != 0 || !question.zeroIsNoAnswer) {
          want += std::to_string(answer);
        } else {
          anyWithout = true;
        }
        want += '\n';
      }
      const tooltest::Run got = runTool(question.args, input);
      EXPECT_TRUE(got.out == want) << "the answers differ from the string export's on "
                                   << row.library;
      EXPECT_EQ(got.status, anyWithout ? tooltest::NOANSWER : SUCCESS);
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
  const tooltest::Run twice = runTool({"diff", "d", "today", "-"}, "today\nTODAY\n");
  EXPECT_EQ(twice.out, "0\n0\n") << "every today of one run is the same day";
  EXPECT_EQ(twice.status, SUCCESS) << twice.err;
  check({{"serial", "tomorrow"}, "", "'tomorrow': not a date", TROUBLE, "only today"});
}

#if defined(MIRVAL16_TEST_CLOCK)
// The tool under a clock that the test sets (clock_shim.c): the variables
// are the tool's environment while it lives.
class Clock {
 public:
  explicit Clock(const char* seconds, const char* step = "0") : zone_("UTC") {
    ::setenv("LD_PRELOAD", MIRVAL16_TEST_CLOCK, 1);
    ::setenv("MIRVAL16_TEST_CLOCK", seconds, 1);
    ::setenv("MIRVAL16_TEST_CLOCK_STEP", step, 1);
  }
  ~Clock() {
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("MIRVAL16_TEST_CLOCK");
    ::unsetenv("MIRVAL16_TEST_CLOCK_STEP");
  }
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

 private:
  TimeZone zone_;
};

TEST(Today, IsTheDateOfTheClockOrWhyThereIsNone) {
  const struct {
    const char* seconds;
    tooltest::Case expected;
  } clocks[] = {
      {"946684800", {{"serial", "today"}, "36526\n", "", SUCCESS, "2000-01-01 00:00 UTC"}},
      {"946771199", {{"serial", "today"}, "36526\n", "", SUCCESS, "its last second"}},
      {"-2209161600", {{"serial", "today"}, "", "'today': before 1899-12-31", tooltest::NOANSWER, "1899-12-30"}},
      {"861790752000", {{"serial", "today"}, "9999999\n", "", SUCCESS, "29279-01-23, the last date"}},
      {"861790838400", {{"serial", "today"}, "", "'today': after 29279-01-23", tooltest::NOANSWER, "the day after"}},
      {"3093527894400", {{"serial", "today"}, "", "'today': after 29279-01-23", tooltest::NOANSWER, "99999-12-31"}},
      {"3093527980800", {{"serial", "today"}, "", "'today': after 29279-01-23", tooltest::NOANSWER, "year 100000"}},
      {"-62167219200", {{"serial", "today"}, "", "'today': before 1899-12-31", tooltest::NOANSWER, "0000-01-01"}},
      {"-62167305600", {{"serial", "today"}, "", "'today': before 1899-12-31", tooltest::NOANSWER, "year -1"}},
      {"-1", {{"serial", "today"}, "", "'today': today: the system gives no local date", TROUBLE, "the failing clock"}},
      {"9223372036854775807", {{"serial", "today"}, "", "today: the system gives no local date", TROUBLE,
                               "a time that has no local date"}},
  };
  for (const auto& clock : clocks) {
    const Clock set(clock.seconds);
    check(clock.expected);
  }
}

TEST(Today, IsOneDayForTheWholeRun) {
  const Clock set("946684800", "86400");  // a day later at each reading
  const tooltest::Run run = runTool({"diff", "d", "today", "-"}, "today\ntoday\n2000-01-02\n");
  EXPECT_EQ(run.out, "0\n0\n1\n");
  EXPECT_EQ(run.status, SUCCESS) << run.err;
}
#endif

}  // namespace
