// No function sets errno: errno holds a sentinel before every call of every
// export over its edge inputs (null pointers, the int16 and int32 ends, the
// edges of the range, every code, unknown strings), first use included,
// and still holds it after.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>

#include "mirval16.h"
#include "test_values.h"

namespace {

using test_values::INT32MIN;
using test_values::INT32MAX;
using test_values::INT16MIN;
using test_values::INT16MAX;

// No errno constant of any C library has this value.
constexpr int SENTINEL = 0x5EED1;

constexpr std::int32_t SERIALS[] = {INT32MIN, INT32MIN + 1, -7, -1, 0, 1, 2, 60, 61, 366, 36526, 36891,
                                    65537, 2958465, 2958466, 9999999, 10000000, INT32MAX - 1, INT32MAX};
// Numbers that stay in the range, leave it, or reach past 16 and 32 bits
// once multiplied by the length of a week, quarter or year.
constexpr std::int32_t NUMBERS[] = {INT32MIN, -1431655766, -97200, -32769, -1, 0,
                                    1, 32756, 97200, 613566757, 1073741824, INT32MAX};
constexpr std::int16_t CODES[] = {INT16MIN, -1, IV_NONE, IV_YEAR, IV_MONTH, IV_DAY, IV_WEEKDAY,
                                  IV_DAYOFYEAR, IV_WEEK, IV_QUARTER, 8, INT16MAX};
// Years, months and days at and around every bound a record field has.
constexpr std::int16_t FIELDS[] = {INT16MIN, -1, 0, 1, 2, 12, 13, 28, 29, 30, 31, 32,
                                   1898, 1899, 1900, 2000, 2100, 9999, 10000, INT16MAX};

class ErrnoWatch {
 public:
  // Calls call() with errno at the sentinel and records a failure, named
  // by describe(), when errno differs afterwards.
  template <typename Call, typename Describe>
  void check(Call call, Describe describe) {
    errno = SENTINEL;
    call();
    const int after = errno;
    if (after != SENTINEL && failures_ < LIMIT) {
      ADD_FAILURE() << describe() << " changed errno to " << after;
      ++failures_;
    }
  }

 private:
  static constexpr int LIMIT = 10;
  int failures_ = 0;
};

// " a b", built by appending (GCC 12 warns, wrongly, about " " + string).
std::string spaced(std::int32_t a, std::int32_t b) {
  std::string out;
  for (const std::int32_t value : {a, b}) {
    out += ' ';
    out += std::to_string(value);
  }
  return out;
}

std::string quoted(const char* text) {
  if (text == nullptr) return "a null pointer";
  const std::string s(text);
  if (s.size() > 8) return "a string of " + std::to_string(s.size()) + " bytes";
  std::string out = "\"";
  out += s;
  out += '"';
  return out;
}

TEST(Errno, NoExportChangesItOverItsEdgeInputs) {
  const std::string dayThenSpaces = "D" + std::string(40000, ' ');
  const std::string spacesThenDay = std::string(MIRVAL16_INTERVALBYTES, ' ') + "D";
  const char* const STRINGS[] = {nullptr, "", "yyyy", "m ", " d", "W", "y  ", "ww", "Q", "x", "D\t",
                                 "\xC4", dayThenSpaces.c_str(), spacesThenDay.c_str()};
  ErrnoWatch watch;
  // Each export's first use builds the month-length table: LIBMAIN sets
  // the library back to its state after loading before each export's turn.
  const auto fresh = [&] {
    watch.check([] { LIBMAIN(0, 0, 0, nullptr); }, [] { return std::string("LIBMAIN"); });
  };

  fresh();
  watch.check([] { LIBMAIN(0xFFFF, 0xFFFF, 0xFFFF, "any command line"); },
              [] { return std::string("LIBMAIN with any arguments"); });

  fresh();
  watch.check([] { DATETOLONG(nullptr); }, [] { return std::string("DATETOLONG of a null pointer"); });
  for (const std::int16_t year : FIELDS) {
    for (const std::int16_t month : FIELDS) {
      for (const std::int16_t day : FIELDS) {
        const DATEREC date{year, month, day, INT16MIN};
        const auto describe = [&] {
          return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
        };
        watch.check([&] { DATETOLONG(&date); }, [&] { return "DATETOLONG " + describe(); });
        watch.check([&] { LNGDATESERIAL(year, month, day); }, [&] { return "LNGDATESERIAL " + describe(); });
      }
    }
  }

  fresh();
  for (const std::int32_t serial : SERIALS) {
    const auto of = [&](const char* name) { return std::string(name) + " of " + std::to_string(serial); };
    DATEREC date{};
    watch.check([&] { LONGTODATE(serial, &date); }, [&] { return of("LONGTODATE"); });
    watch.check([&] { LONGTODATE(serial, nullptr); }, [&] { return of("LONGTODATE into a null pointer"); });
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::int16_t year = 0;
    for (int nulls = 0; nulls < 8; ++nulls) {
      watch.check(
          [&] {
            LNGMDYPARTS(serial, (nulls & 1) != 0 ? nullptr : &month, (nulls & 2) != 0 ? nullptr : &day,
                        (nulls & 4) != 0 ? nullptr : &year);
          },
          [&] { return of("LNGMDYPARTS") + " with null pointers " + std::to_string(nulls); });
    }
    watch.check([&] { LNGYEAR(serial); }, [&] { return of("LNGYEAR"); });
    watch.check([&] { LNGMONTH(serial); }, [&] { return of("LNGMONTH"); });
    watch.check([&] { LNGDAY(serial); }, [&] { return of("LNGDAY"); });
  }

  fresh();
  for (const std::int32_t serial : SERIALS) {
    for (const std::int32_t number : NUMBERS) {
      const auto args = [&] { return spaced(number, serial); };
      for (const std::int16_t code : CODES) {
        watch.check([&] { LNGDATEADD2(code, number, serial); },
                    [&] { return "LNGDATEADD2 " + std::to_string(code) + args(); });
      }
      for (const char* interval : STRINGS) {
        watch.check([&] { LNGDATEADD(interval, number, serial); },
                    [&] { return "LNGDATEADD " + quoted(interval) + args(); });
      }
    }
  }

  fresh();
  for (const std::int32_t serial1 : SERIALS) {
    for (const std::int32_t serial2 : SERIALS) {
      const auto args = [&] { return spaced(serial1, serial2); };
      for (const std::int16_t code : CODES) {
        watch.check([&] { LNGDATEDIFF2(code, serial1, serial2); },
                    [&] { return "LNGDATEDIFF2 " + std::to_string(code) + args(); });
      }
      for (const char* interval : STRINGS) {
        watch.check([&] { LNGDATEDIFF(interval, serial1, serial2); },
                    [&] { return "LNGDATEDIFF " + quoted(interval) + args(); });
      }
    }
  }

  fresh();
  for (const std::int32_t serial : SERIALS) {
    for (const std::int16_t code : CODES) {
      watch.check([&] { LNGDATEPART2(code, serial); },
                  [&] { return "LNGDATEPART2 " + std::to_string(code) + " " + std::to_string(serial); });
    }
    for (const char* interval : STRINGS) {
      watch.check([&] { LNGDATEPART(interval, serial); },
                  [&] { return "LNGDATEPART " + quoted(interval) + " " + std::to_string(serial); });
    }
  }
}

}  // namespace
