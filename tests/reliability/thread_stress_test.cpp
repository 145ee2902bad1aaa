// Sixteen threads race the first use of every export that reads the
// month-length table, while another thread keeps calling LIBMAIN (which
// sets TABLEREADY back to FALSE), round after round; every tenth round the
// calls go on long after the first use, with LIBMAIN still resetting.
// Every result is checked against a value worked out beforehand, on one
// thread, from the standard library's calendar, without calling the
// library; each date LONGTODATE gives must convert back to its serial.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calendar/monthdays.hpp"
#include "reference.hpp"
#include "test_values.h"

namespace {

using test_values::MAXSERIAL;

using namespace std::chrono;

constexpr int THREADS = 16;
constexpr int ROUNDS = 2000;
constexpr int CALLSPERROUND = 40;     // per thread
constexpr int LONGROUNDEVERY = 10;    // rounds 9, 19, 29, .. are long
constexpr int CALLSPERLONGROUND = 3000;
constexpr int CALLSPERTHREAD = 1400;  // the calls of each thread, taken in turn

// One call of one export, with its arguments and the result it must give.
enum class Export {
  DateToLong, LongToDate, Add2, Diff2, Part2, Add, Diff, Part,
  DateSerial, MdyParts, Year, Month, Day, Count
};

struct Call {
  Export what = Export::DateToLong;
  std::int16_t code = IV_NONE;
  std::int32_t a = 0;       // the serial (LNGDATEDIFF: the first one)
  std::int32_t b = 0;       // LNGDATEADD: the number; LNGDATEDIFF: the second serial
  DATEREC date{};           // DATETOLONG's argument, or the record expected
  std::int32_t want = 0;
  const char* interval = "";  // the string of the string-taking exports
};

// --- the expected values, from std::chrono alone ----------------------------

std::int32_t serialOrZero(year_month_day date) {
  if (!date.ok()) return 0;
  const std::int32_t serial = reference::serialOf(date);
  return serial >= 1 && serial <= MAXSERIAL ? serial : 0;
}

DATEREC recordOf(std::int32_t serial) {
  const year_month_day d = reference::dateOf(serial);
  return DATEREC{static_cast<std::int16_t>(static_cast<int>(d.year())),
                 static_cast<std::int16_t>(static_cast<unsigned>(d.month())),
                 static_cast<std::int16_t>(static_cast<unsigned>(d.day())),
                 static_cast<std::int16_t>(reference::weekdayOf(serial))};
}

std::int32_t firstOfYear(std::int32_t serial) {
  return reference::serialOf(reference::dateOf(serial).year() / January / 1);
}

std::int32_t partOf(std::int16_t code, std::int32_t serial) {
  const year_month_day d = reference::dateOf(serial);
  const std::int32_t dayOfYear = serial - firstOfYear(serial) + 1;
  switch (code) {
    case IV_YEAR: return static_cast<int>(d.year());
    case IV_MONTH: return static_cast<std::int32_t>(static_cast<unsigned>(d.month()));
    case IV_DAY: return static_cast<std::int32_t>(static_cast<unsigned>(d.day()));
    case IV_WEEKDAY: return reference::weekdayOf(serial);
    case IV_DAYOFYEAR: return dayOfYear;
    case IV_WEEK: return (dayOfYear + reference::weekdayOf(firstOfYear(serial)) - 2) / 7 + 1;
    case IV_QUARTER: return (static_cast<std::int32_t>(static_cast<unsigned>(d.month())) - 1) / 3 + 1;
    default: return 0;
  }
}

std::int32_t sumOf(std::int16_t code, std::int32_t number, std::int32_t serial) {
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
    case IV_WEEK: {
      const std::int32_t t = serial + (code == IV_WEEK ? 7 * number : number);
      return t >= 1 && t <= MAXSERIAL ? t : 0;
    }
    case IV_YEAR:
    case IV_MONTH:
    case IV_QUARTER: {
      const year_month_day d = reference::dateOf(serial);
      year_month_day reached = d;
      if (code == IV_YEAR) reached = d + years{number};
      if (code == IV_MONTH) reached = d + months{number};
      if (code == IV_QUARTER) reached = d + months{3 * number};
      // The day is cut back to the length of the month reached.
      if (!reached.ok()) reached = reached.year() / reached.month() / last;
      return serialOrZero(reached);
    }
    default:
      return 0;
  }
}

std::int32_t differenceOf(std::int16_t code, std::int32_t from, std::int32_t to) {
  const year_month_day a = reference::dateOf(from);
  const year_month_day b = reference::dateOf(to);
  const int years = static_cast<int>(b.year()) - static_cast<int>(a.year());
  const int monthA = static_cast<int>(static_cast<unsigned>(a.month()));
  const int monthB = static_cast<int>(static_cast<unsigned>(b.month()));
  const auto sundayOf = [](std::int32_t s) { return s - (reference::weekdayOf(s) - 1); };
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR: return to - from;
    case IV_WEEKDAY: return (to - from) / 7;
    case IV_WEEK: return (sundayOf(to) - sundayOf(from)) / 7;
    case IV_YEAR: return years;
    case IV_MONTH: return 12 * years + monthB - monthA;
    case IV_QUARTER: return 4 * years + (monthB - 1) / 3 - (monthA - 1) / 3;
    default: return 0;
  }
}

// The interval strings, in lower case and with trailing spaces; LNGDATEADD
// also gets leading ones.
const char* stringOf(std::int16_t code, bool leadingSpaces) {
  constexpr const char* TRAILING[8] = {"x", "yyyy ", "m  ", "d", "w ", "y", "ww   ", "q "};
  constexpr const char* BOTH[8] = {" x", "  yyyy ", " m  ", " d", "w ", "   y", " ww", "q "};
  return (leadingSpaces ? BOTH : TRAILING)[code];
}

Call makeCall(Export what, std::mt19937& random) {
  std::uniform_int_distribution<std::int32_t> serials(1, MAXSERIAL);
  std::uniform_int_distribution<int> codes(IV_NONE, IV_QUARTER);
  Call call;
  call.what = what;
  call.code = static_cast<std::int16_t>(codes(random));
  switch (what) {
    case Export::Add2:
    case Export::Add:
      call.a = serials(random);
      call.b = std::uniform_int_distribution<std::int32_t>(-400, 400)(random);
      call.want = sumOf(call.code, call.b, call.a);
      call.interval = stringOf(call.code, true);
      break;
    case Export::Diff2:
    case Export::Diff:
      call.a = serials(random);
      call.b = serials(random);
      call.want = differenceOf(call.code, call.a, call.b);
      call.interval = stringOf(call.code, false);
      break;
    case Export::Part2:
    case Export::Part:
      call.a = serials(random);
      call.want = partOf(call.code, call.a);
      call.interval = stringOf(call.code, false);
      break;
    case Export::DateToLong: {
      // Valid dates, and now and then a day beyond the month's end.
      const std::int32_t serial = serials(random);
      call.date = recordOf(serial);
      call.date.WEEKDAY = 0;
      if (random() % 8 == 0) call.date.DAY = static_cast<std::int16_t>(call.date.DAY + 3);
      const year_month_day ymd{year{call.date.YEAR}, month{static_cast<unsigned>(call.date.MONTH)},
                               day{static_cast<unsigned>(call.date.DAY)}};
      call.want = serialOrZero(ymd);
      break;
    }
    case Export::DateSerial: {
      const std::int32_t serial = serials(random);
      call.date = recordOf(serial);
      call.date.WEEKDAY = 0;
      if (random() % 8 == 0) call.date.MONTH = static_cast<std::int16_t>(call.date.MONTH + 12);
      call.want = call.date.MONTH <= 12 ? serial : 0;
      break;
    }
    case Export::LongToDate:
    case Export::MdyParts:
      call.a = serials(random);
      call.date = recordOf(call.a);
      call.want = what == Export::LongToDate ? MIRVAL16_TRUE : MIRVAL16_FALSE;
      break;
    case Export::Year:
    case Export::Month:
    case Export::Day:
      // Also the serials beyond 9999-12-31 that are still split.
      call.a = std::uniform_int_distribution<std::int32_t>(1, 9999999)(random);
      call.date = recordOf(call.a);
      call.want = what == Export::Year    ? call.date.YEAR
                  : what == Export::Month ? call.date.MONTH
                                          : call.date.DAY;
      break;
    case Export::Count:
      break;
  }
  return call;
}

// Call i of thread t is of export (t + i) mod Count, so that every export
// is among the first calls of every round.
std::vector<Call> callsFor(int thread) {
  std::mt19937 random(static_cast<std::uint32_t>(1000 + thread));
  std::vector<Call> calls;
  calls.reserve(CALLSPERTHREAD);
  constexpr int KINDS = static_cast<int>(Export::Count);
  for (int i = 0; i < CALLSPERTHREAD; ++i) {
    calls.push_back(makeCall(static_cast<Export>((thread + i) % KINDS), random));
  }
  return calls;
}

// --- the calls, and whether each gave its expected result --------------------

bool givesItsResult(const Call& call) {
  switch (call.what) {
    case Export::DateToLong:
      return DATETOLONG(&call.date) == call.want;
    case Export::LongToDate: {
      DATEREC got{};
      const std::int16_t flag = LONGTODATE(call.a, &got);
      return flag == call.want && got.YEAR == call.date.YEAR && got.MONTH == call.date.MONTH &&
             got.DAY == call.date.DAY && got.WEEKDAY == call.date.WEEKDAY && DATETOLONG(&got) == call.a;
    }
    case Export::Add2:
      return LNGDATEADD2(call.code, call.b, call.a) == call.want;
    case Export::Add:
      return LNGDATEADD(call.interval, call.b, call.a) == call.want;
    case Export::Diff2:
      return LNGDATEDIFF2(call.code, call.a, call.b) == call.want;
    case Export::Diff:
      return LNGDATEDIFF(call.interval, call.a, call.b) == call.want;
    case Export::Part2:
      return LNGDATEPART2(call.code, call.a) == call.want;
    case Export::Part:
      return LNGDATEPART(call.interval, call.a) == call.want;
    case Export::DateSerial:
      return LNGDATESERIAL(call.date.YEAR, call.date.MONTH, call.date.DAY) == call.want;
    case Export::MdyParts: {
      std::int16_t month = -1;
      std::int16_t day = -1;
      std::int16_t year = -1;
      return LNGMDYPARTS(call.a, &month, &day, &year) == call.want && month == call.date.MONTH &&
             day == call.date.DAY && year == call.date.YEAR;
    }
    case Export::Year:
      return LNGYEAR(call.a) == call.want;
    case Export::Month:
      return LNGMONTH(call.a) == call.want;
    case Export::Day:
      return LNGDAY(call.a) == call.want;
    case Export::Count:
      break;
  }
  return false;
}

const char* nameOf(Export what) {
  switch (what) {
    case Export::DateToLong: return "DATETOLONG";
    case Export::LongToDate: return "LONGTODATE";
    case Export::Add2: return "LNGDATEADD2";
    case Export::Diff2: return "LNGDATEDIFF2";
    case Export::Part2: return "LNGDATEPART2";
    case Export::Add: return "LNGDATEADD";
    case Export::Diff: return "LNGDATEDIFF";
    case Export::Part: return "LNGDATEPART";
    case Export::DateSerial: return "LNGDATESERIAL";
    case Export::MdyParts: return "LNGMDYPARTS";
    case Export::Year: return "LNGYEAR";
    case Export::Month: return "LNGMONTH";
    case Export::Day: return "LNGDAY";
    case Export::Count: break;
  }
  return "?";
}

// The state right after loading: no table, TABLEREADY FALSE.  Run only
// while no other thread calls the library.
void resetToLoadedState() {
  for (auto& row : mirval16::MONTHDAYS) {
    for (auto& entry : row) entry.store(0);
  }
  LIBMAIN(0, 0, 0, nullptr);
}

// The same threads run every round; the main thread puts the library back
// into its loaded state between rounds, while all the others wait.
TEST(ThreadStress, SixteenThreadsRaceTheFirstUseOfEveryExportWhileLibMainResetsTheTable) {
  ASSERT_EQ(mirval16::TABLEREADY.load(), MIRVAL16_FALSE) << "the library was used before the test";
  std::vector<std::vector<Call>> calls;
  for (int t = 0; t < THREADS; ++t) calls.push_back(callsFor(t));

  std::atomic<long> wrong{0};
  std::atomic<long> resets{0};
  std::atomic<int> running{THREADS};
  std::array<std::string, THREADS> firstWrong;
  std::barrier sync(THREADS + 2);  // the callers, the resetter and this thread

  std::thread resetter([&] {
    for (int round = 0; round < ROUNDS; ++round) {
      sync.arrive_and_wait();  // start
      while (running.load() > 0) {
        if (LIBMAIN(0, 0, 0, nullptr) != 1) wrong.fetch_add(1);
        resets.fetch_add(1, std::memory_order_relaxed);
      }
      sync.arrive_and_wait();  // end
    }
  });
  std::vector<std::thread> callers;
  for (int t = 0; t < THREADS; ++t) {
    callers.emplace_back([&, t] {
      const std::vector<Call>& mine = calls[static_cast<std::size_t>(t)];
      std::string& report = firstWrong[static_cast<std::size_t>(t)];
      for (int round = 0; round < ROUNDS; ++round) {
        // Starting at a multiple of Count keeps export t first.
        const std::size_t from = static_cast<std::size_t>(round) * CALLSPERROUND % CALLSPERTHREAD /
                                 static_cast<std::size_t>(Export::Count) *
                                 static_cast<std::size_t>(Export::Count);
        const std::size_t count = round % LONGROUNDEVERY == LONGROUNDEVERY - 1 ? CALLSPERLONGROUND : CALLSPERROUND;
        sync.arrive_and_wait();  // start
        for (std::size_t i = 0; i < count; ++i) {
          const Call& call = mine[(from + i) % mine.size()];
          if (!givesItsResult(call) && wrong.fetch_add(1) < THREADS && report.empty()) {
            std::ostringstream text;
            text << "round " << round << ": " << nameOf(call.what) << " code " << call.code
                 << " serial " << call.a << " second argument " << call.b << " date " << call.date.YEAR << '-' << call.date.MONTH << '-' << call.date.DAY;
            report = text.str();
          }
        }
        running.fetch_sub(1);
        sync.arrive_and_wait();  // end
      }
    });
  }
  for (int round = 0; round < ROUNDS; ++round) {
    // Round 0 is the process's own first use.
    if (round > 0) resetToLoadedState();
    running.store(THREADS);
    sync.arrive_and_wait();  // start
    sync.arrive_and_wait();  // end
  }
  for (std::thread& caller : callers) caller.join();
  resetter.join();

  EXPECT_EQ(wrong.load(), 0);
  for (const std::string& text : firstWrong) {
    if (!text.empty()) ADD_FAILURE() << text;
  }
  EXPECT_GT(resets.load(), 0);
}

}  // namespace
