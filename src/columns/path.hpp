// The kernels of one path.  A path's source file defines
//   MIRVAL16_COLUMNS_TARGET  the attributes of its functions (the
//                            instruction set: gnu::target(..), or nothing)
//   MIRVAL16_COLUMNS_TABLE   the name of its table of kernels
//   MIRVAL16_COLUMNS_RULES   the namespace of its element rules: columns
//                            (the vector rules) or columns::scalar
// and may define
//   MIRVAL16_COLUMNS_YEARS   kernels of its own, written by hand, in place
//   MIRVAL16_COLUMNS_MONTHS  of years, months and days below, of the
//   MIRVAL16_COLUMNS_DAYS    week of year and the weekday in parts, and
//   MIRVAL16_COLUMNS_WEEKS   of adding months to a column in add
//   MIRVAL16_COLUMNS_WEEKDAYS
//   MIRVAL16_COLUMNS_MONTHMOVES
// and includes this file once.  Every kernel here is flattened: the
// element rules and the block loop are inlined into it and so compiled
// for its instruction set, while the inline functions they come from
// stay compiled for the baseline in every translation unit (no copy of
// them is ever built for an instruction set the CPU may lack).
#include <cstddef>
#include <cstdint>

#include "columns/adding.hpp"
#include "columns/counting.hpp"
#include "columns/lanes.hpp"
#include "columns/parts.hpp"
#include "columns/scalar_rules.hpp"
#include "interval/units.hpp"
#include "mirval16.h"
#include "mirval16_columns.hpp"

#if !defined(MIRVAL16_COLUMNS_TARGET) || !defined(MIRVAL16_COLUMNS_TABLE) || !defined(MIRVAL16_COLUMNS_RULES)
#  error "define MIRVAL16_COLUMNS_TARGET, _TABLE and _RULES before including columns/path.hpp"
#endif

namespace mirval16 {
namespace columns {
namespace {

using std::int16_t;
using std::int32_t;
using std::int64_t;
using std::size_t;
namespace rules = MIRVAL16_COLUMNS_RULES;

#ifndef MIRVAL16_COLUMNS_YEARS
MIRVAL16_COLUMNS_TARGET void years(const int32_t* serials, int16_t* out, size_t count) noexcept {
  mapColumn(serials, out, count, [](int32_t serial) { return rules::yearOf(serial); });
}
#  define MIRVAL16_COLUMNS_YEARS years
#endif

#ifndef MIRVAL16_COLUMNS_MONTHS
MIRVAL16_COLUMNS_TARGET void months(const int32_t* serials, int16_t* out, size_t count) noexcept {
  mapColumn(serials, out, count, [](int32_t serial) { return rules::monthOf(serial); });
}
#  define MIRVAL16_COLUMNS_MONTHS months
#endif

#ifndef MIRVAL16_COLUMNS_DAYS
MIRVAL16_COLUMNS_TARGET void days(const int32_t* serials, int16_t* out, size_t count) noexcept {
  mapColumn(serials, out, count, [](int32_t serial) { return rules::dayOf(serial); });
}
#  define MIRVAL16_COLUMNS_DAYS days
#endif

MIRVAL16_COLUMNS_TARGET void parts(int16_t code, const int32_t* serials, int32_t* out, size_t count) noexcept {
  switch (code) {
    case IV_YEAR:
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_YEAR>(serial); });
    case IV_MONTH:
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_MONTH>(serial); });
    case IV_DAY:
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_DAY>(serial); });
    case IV_WEEKDAY:
#ifdef MIRVAL16_COLUMNS_WEEKDAYS
      return MIRVAL16_COLUMNS_WEEKDAYS(serials, out, count);
#else
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_WEEKDAY>(serial); });
#endif
    case IV_DAYOFYEAR:
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_DAYOFYEAR>(serial); });
    case IV_WEEK:
#ifdef MIRVAL16_COLUMNS_WEEKS
      return MIRVAL16_COLUMNS_WEEKS(serials, out, count);
#else
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_WEEK>(serial); });
#endif
    case IV_QUARTER:
      return mapColumn(serials, out, count, [](int32_t serial) { return rules::partOf<IV_QUARTER>(serial); });
    default:
      return fillColumn(out, count, int32_t{0});
  }
}

MIRVAL16_COLUMNS_TARGET void serialsOfDates(const int16_t* years, const int16_t* months, const int16_t* days,
                                            int32_t* out, size_t count) noexcept {
  mapColumns(years, months, days, out, count,
             [](int16_t year, int16_t month, int16_t day) { return rules::serialOfParts(year, month, day); });
}

// The move of a number of the code's intervals: days for the day family,
// months for the calendar family.  False for an unknown code.
struct CodeMove {
  bool calendar;  // months, quarters and years
  Move move;
};

[[gnu::always_inline]] inline bool codeMoveOf(int16_t code, int64_t number, CodeMove& codeMove) noexcept {
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
      codeMove = CodeMove{false, dayMoveOf(number)};
      return true;
    case IV_WEEK:
      codeMove = CodeMove{false, dayMoveOf(number * DAYSPERWEEK)};
      return true;
    case IV_MONTH:
      codeMove = CodeMove{true, monthMoveOf(number)};
      return true;
    case IV_QUARTER:
      codeMove = CodeMove{true, monthMoveOf(number * MONTHSPERQUARTER)};
      return true;
    case IV_YEAR:
      codeMove = CodeMove{true, monthMoveOf(number * MONTHSPERYEAR)};
      return true;
    default:
      return false;
  }
}

MIRVAL16_COLUMNS_TARGET void add(int16_t code, int32_t number, const int32_t* serials, int32_t* out,
                                 size_t count) noexcept {
  CodeMove codeMove;
  if (!codeMoveOf(code, number, codeMove)) {
    return fillColumn(out, count, int32_t{0});
  }
  const Move move = codeMove.move;
  if (codeMove.calendar) {
#ifdef MIRVAL16_COLUMNS_MONTHMOVES
    return MIRVAL16_COLUMNS_MONTHMOVES(move, serials, out, count);
#else
    return mapColumnInTwoPasses(
        serials, out, count, [move](int32_t serial) { return rules::monthMoveStartOf(serial, move); },
        [](std::uint32_t word) { return rules::monthMoveEndOf(word); });
#endif
  }
  mapColumn(serials, out, count, [move](int32_t serial) { return rules::movedByDays(serial, move); });
}

// A number per element: the move of each, in the lanes.
template <int64_t FACTOR, bool CALENDAR>
[[gnu::always_inline]] inline void addEachBy(const int32_t* numbers, const int32_t* serials, int32_t* out,
                                             size_t count) noexcept {
  mapColumns(numbers, serials, out, count, [](int32_t number, int32_t serial) {
    const int64_t intervals = int64_t{number} * FACTOR;  // [-12 * 2^31, 12 * (2^31 - 1)]
    if constexpr (CALENDAR) {
      return rules::movedByMonths(serial, monthMoveOf(intervals));
    } else {
      return rules::movedByDays(serial, dayMoveOf(intervals));
    }
  });
}

MIRVAL16_COLUMNS_TARGET void addEach(int16_t code, const int32_t* numbers, const int32_t* serials, int32_t* out,
                                     size_t count) noexcept {
  switch (code) {
    case IV_DAY:
    case IV_WEEKDAY:
    case IV_DAYOFYEAR:
      return addEachBy<1, false>(numbers, serials, out, count);
    case IV_WEEK:
      return addEachBy<DAYSPERWEEK, false>(numbers, serials, out, count);
    case IV_MONTH:
      return addEachBy<1, true>(numbers, serials, out, count);
    case IV_QUARTER:
      return addEachBy<MONTHSPERQUARTER, true>(numbers, serials, out, count);
    case IV_YEAR:
      return addEachBy<MONTHSPERYEAR, true>(numbers, serials, out, count);
    default:
      return fillColumn(out, count, int32_t{0});
  }
}

// The count of the code between serial1 and serial2, given as columns or
// as one serial (Each<..> below), by the rule of counting.hpp.
template <typename Map>
[[gnu::always_inline]] inline void differencesBy(int16_t code, int32_t* out, size_t count, Map map) noexcept {
  switch (code) {
    case IV_DAY:
    case IV_DAYOFYEAR:
      return map([](int32_t serial1, int32_t serial2) { return rules::daysBetween(serial1, serial2); });
    case IV_WEEKDAY:
      return map([](int32_t serial1, int32_t serial2) { return rules::wholeWeeksBetween(serial1, serial2); });
    case IV_WEEK:
      return map([](int32_t serial1, int32_t serial2) { return rules::calendarWeeksBetween(serial1, serial2); });
    case IV_MONTH:
      return map([](int32_t serial1, int32_t serial2) { return rules::monthsBetween(serial1, serial2); });
    case IV_QUARTER:
      return map([](int32_t serial1, int32_t serial2) { return rules::quartersBetween(serial1, serial2); });
    case IV_YEAR:
      return map([](int32_t serial1, int32_t serial2) { return rules::yearsBetween(serial1, serial2); });
    default:
      return fillColumn(out, count, int32_t{0});
  }
}

MIRVAL16_COLUMNS_TARGET void differences(int16_t code, const int32_t* serials1, const int32_t* serials2,
                                         int32_t* out, size_t count) noexcept {
  differencesBy(code, out, count, [&](auto rule) { mapColumns(serials1, serials2, out, count, rule); });
}

MIRVAL16_COLUMNS_TARGET void differencesFrom(int16_t code, int32_t serial1, const int32_t* serials2, int32_t* out,
                                             size_t count) noexcept {
  differencesBy(code, out, count, [&](auto rule) {
    mapColumn(serials2, out, count, [serial1, rule](int32_t serial2) { return rule(serial1, serial2); });
  });
}

MIRVAL16_COLUMNS_TARGET void differencesTo(int16_t code, const int32_t* serials1, int32_t serial2, int32_t* out,
                                           size_t count) noexcept {
  differencesBy(code, out, count, [&](auto rule) {
    mapColumn(serials1, out, count, [serial2, rule](int32_t serial1) { return rule(serial1, serial2); });
  });
}

}  // namespace

extern const Kernels MIRVAL16_COLUMNS_TABLE;
const Kernels MIRVAL16_COLUMNS_TABLE = {
    .years = MIRVAL16_COLUMNS_YEARS,
    .months = MIRVAL16_COLUMNS_MONTHS,
    .days = MIRVAL16_COLUMNS_DAYS,
    .parts = parts,
    .serialsOfDates = serialsOfDates,
    .add = add,
    .addEach = addEach,
    .differences = differences,
    .differencesFrom = differencesFrom,
    .differencesTo = differencesTo,
};

}  // namespace columns
}  // namespace mirval16
