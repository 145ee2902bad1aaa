// The column kernels against the exports, element by element, on every
// path that this CPU runs: every serial from below 1 to beyond 9999999,
// the int32 extremes, every code (and codes that name no interval),
// numbers up to the int32 extremes, every date of the years around
// 1899 .. 9999 with months and days beyond their ranges, and short
// columns of every length against the same elements in a long one (the
// tails).  The exports themselves are checked against the literal model
// over the same ranges (tests/interval, tests/convenience).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "mirval16.h"
#include "mirval16_columns.hpp"
#include "test_values.h"

namespace {

using test_values::MAXCONVERTIBLE;

using mirval16::columns::Kernels;
using mirval16::columns::Path;

constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();

struct RunnablePath {
  Path path;
  const Kernels* kernels;
};

// Every path that this build and this CPU run; the baseline always.
std::vector<RunnablePath> runnablePaths() {
  std::vector<RunnablePath> paths;
  for (const Path path : mirval16::columns::PATHS) {
    if (const Kernels* kernels = mirval16::columns::kernelsOf(path)) {
      paths.push_back({path, kernels});
    }
  }
  return paths;
}

// Every serial from 2000 below 1 to 2000 beyond MAXCONVERTIBLE, the 200
// serials at each int32 extreme, and the multiples of 2^16 across the
// whole int32 range.
std::vector<std::int32_t> serialSweep() {
  std::vector<std::int32_t> serials;
  for (std::int32_t serial = -2000; serial <= MAXCONVERTIBLE + 2000; ++serial) serials.push_back(serial);
  for (std::int32_t k = 0; k < 200; ++k) {
    serials.push_back(LEAST + k);
    serials.push_back(MOST - k);
  }
  for (std::int64_t serial = LEAST; serial <= MOST; serial += std::int64_t{1} << 16) {
    serials.push_back(static_cast<std::int32_t>(serial));
  }
  return serials;
}

const std::vector<std::int32_t>& serials() {
  static const std::vector<std::int32_t> sweep = serialSweep();
  return sweep;
}

// The serials near the int32 extremes, around 0 and around the ends of
// the range only: where the sums and counts with extreme numbers change.
std::vector<std::int32_t> edgeSerials() {
  std::vector<std::int32_t> edges;
  for (const std::int32_t centre : {0, MIRVAL16_MAXSERIAL, MAXCONVERTIBLE}) {
    for (std::int32_t k = -300; k <= 300; ++k) edges.push_back(centre + k);
  }
  for (std::int32_t k = 0; k < 300; ++k) {
    edges.push_back(LEAST + k);
    edges.push_back(MOST - k);
  }
  return edges;
}

// Every code, and IV_NONE and one beyond as codes that give 0 (the
// parts take more of those: the int16 extremes).
constexpr std::int16_t CODES[] = {IV_NONE, IV_YEAR,    IV_MONTH,  IV_DAY,        IV_WEEKDAY,
                                  IV_DAYOFYEAR, IV_WEEK, IV_QUARTER, IV_QUARTER + 1};
constexpr std::int16_t MORECODES[] = {-1, std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max()};

// Compares got with want and reports the first few differences.
template <typename T>
void expectSame(const std::vector<T>& got, const std::vector<T>& want, const std::string& what,
                const std::vector<std::int32_t>* inputs = nullptr) {
  ASSERT_EQ(got.size(), want.size());
  int reported = 0;
  for (std::size_t i = 0; i < got.size() && reported < 10; ++i) {
    if (got[i] != want[i]) {
      ADD_FAILURE() << what << ", element " << i
                    << (inputs != nullptr ? " (serial " + std::to_string((*inputs)[i]) + ")" : std::string())
                    << ": got " << got[i] << ", want " << want[i];
      ++reported;
    }
  }
}

template <typename Out, typename Export>
std::vector<Out> exportOver(const std::vector<std::int32_t>& in, Export function) {
  std::vector<Out> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = function(in[i]);
  return out;
}

TEST(ColumnPaths, TheBestIsTheWidestThisCpuRuns) {
  const std::vector<RunnablePath> paths = runnablePaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front().path, Path::BASELINE);
  EXPECT_EQ(&mirval16::columns::bestKernels(), paths.back().kernels);
  std::string names;
  for (const RunnablePath& path : paths) names += std::string(" ") + mirval16::columns::nameOf(path.path);
  RecordProperty("paths", names);
  std::cout << "paths run:" << names << "\n";
}

TEST(ColumnKernels, YearMonthAndDayOfEverySerialAreTheExports) {
  const std::vector<std::int32_t>& in = serials();
  const auto years = exportOver<std::int16_t>(in, LNGYEAR);
  const auto months = exportOver<std::int16_t>(in, LNGMONTH);
  const auto days = exportOver<std::int16_t>(in, LNGDAY);
  for (const RunnablePath& path : runnablePaths()) {
    const std::string name = mirval16::columns::nameOf(path.path);
    std::vector<std::int16_t> out(in.size());
    path.kernels->years(in.data(), out.data(), in.size());
    expectSame(out, years, name + " years", &in);
    path.kernels->months(in.data(), out.data(), in.size());
    expectSame(out, months, name + " months", &in);
    path.kernels->days(in.data(), out.data(), in.size());
    expectSame(out, days, name + " days", &in);
  }
}

TEST(ColumnKernels, EveryPartOfEverySerialIsTheExports) {
  const std::vector<std::int32_t>& in = serials();
  std::vector<std::int16_t> codes(std::begin(CODES), std::end(CODES));
  codes.insert(codes.end(), std::begin(MORECODES), std::end(MORECODES));
  std::vector<std::int32_t> out(in.size());
  for (const std::int16_t code : codes) {
    const auto want = exportOver<std::int32_t>(in, [code](std::int32_t serial) { return LNGDATEPART2(code, serial); });
    for (const RunnablePath& path : runnablePaths()) {
      path.kernels->parts(code, in.data(), out.data(), in.size());
      expectSame(out, want, std::string(mirval16::columns::nameOf(path.path)) + " part " + std::to_string(code), &in);
    }
  }
}

TEST(ColumnKernels, TheSerialOfEveryDateIsTheExports) {
  // Every year from 1890 to 10010 and the int16 extremes, with every
  // month from -1 to 14 and every day from -1 to 33 (and the extremes).
  std::vector<std::int16_t> years;
  std::vector<std::int16_t> months;
  std::vector<std::int16_t> days;
  std::vector<std::int16_t> yearList;
  for (std::int16_t year = 1890; year <= 10010; ++year) yearList.push_back(year);
  for (const std::int16_t year : {std::numeric_limits<std::int16_t>::min(), std::int16_t{-1}, std::int16_t{0},
                                  std::int16_t{1600}, std::numeric_limits<std::int16_t>::max()}) {
    yearList.push_back(year);
  }
  std::vector<std::int16_t> partList;
  for (std::int16_t part = -1; part <= 33; ++part) partList.push_back(part);
  partList.push_back(std::numeric_limits<std::int16_t>::min());
  partList.push_back(std::numeric_limits<std::int16_t>::max());
  for (const std::int16_t year : yearList) {
    for (const std::int16_t month : partList) {
      if (month > 14 && month != std::numeric_limits<std::int16_t>::max()) continue;
      for (const std::int16_t day : partList) {
        years.push_back(year);
        months.push_back(month);
        days.push_back(day);
      }
    }
  }
  std::vector<std::int32_t> want(years.size());
  for (std::size_t i = 0; i < years.size(); ++i) want[i] = LNGDATESERIAL(years[i], months[i], days[i]);
  for (const RunnablePath& path : runnablePaths()) {
    std::vector<std::int32_t> out(years.size());
    path.kernels->serialsOfDates(years.data(), months.data(), days.data(), out.data(), years.size());
    for (std::size_t i = 0, reported = 0; i < out.size() && reported < 10; ++i) {
      if (out[i] != want[i]) {
        ADD_FAILURE() << mirval16::columns::nameOf(path.path) << " serial of " << years[i] << "-" << months[i] << "-"
                      << days[i] << ": got " << out[i] << ", want " << want[i];
        ++reported;
      }
    }
  }
}

// The numbers added: with the reason for each.
struct NumberCase {
  std::int32_t number;
  const char* reason;
};

// Added to every serial of the sweep.
constexpr NumberCase SWEPTNUMBERS[] = {
    {0, "no move: every serial of the range is itself, 0 and the rest none"},
    {1, "one step: month ends clamp, 9999-12-31 leaves the range"},
    {-1, "one step back: 1899-12-31 leaves the range"},
    {13, "across a year boundary"},
    {-1234, "most of a century back in years; clamps in months"},
    {8000, "leaves the range from most serials in years, quarters and months"},
};

// Added to the edge serials only: where sums leave 32 bits, or land just
// inside or outside the range.
constexpr NumberCase EXTREMENUMBERS[] = {
    {MOST, "the largest number: only serials far below 0 reach the range by days"},
    {LEAST, "the least number: only serials far above the range reach it by days"},
    {MIRVAL16_MAXSERIAL, "from serial 0 to the last serial by days"},
    {-MIRVAL16_MAXSERIAL, "from the last serial to serial 0 by days"},
    {MIRVAL16_MAXSERIAL + 1, "one beyond"},
    {MOST / 7, "the largest whole number of weeks in 32 bits"},
    {LEAST / 7 - 1, "weeks below the least int32 of days"},
    {MOST / 12 + 1, "years whose months leave 32 bits"},
    {-8100, "years from 9999 to 1899"},
    {8100 * 12 + 11, "months from January 1899 to December 9999"},
    {-(8100 * 12 + 11), "and back"},
};

// The kernel of one number, and (eachToo) that of a number each with
// the same number in every element.
void checkAdding(const std::vector<std::int32_t>& in, std::int32_t number, bool eachToo) {
  std::vector<std::int32_t> out(in.size());
  const std::vector<std::int32_t> numbers(eachToo ? in.size() : 0, number);
  for (const std::int16_t code : CODES) {
    const auto want =
        exportOver<std::int32_t>(in, [&](std::int32_t serial) { return LNGDATEADD2(code, number, serial); });
    for (const RunnablePath& path : runnablePaths()) {
      const std::string what =
          std::string(mirval16::columns::nameOf(path.path)) + " code " + std::to_string(code) + " number " +
          std::to_string(number);
      path.kernels->add(code, number, in.data(), out.data(), in.size());
      expectSame(out, want, what, &in);
      if (eachToo) {
        path.kernels->addEach(code, numbers.data(), in.data(), out.data(), in.size());
        expectSame(out, want, what + " (a number each)", &in);
      }
    }
  }
}

TEST(ColumnKernels, AddingToEverySerialIsTheExports) {
  for (const NumberCase& row : SWEPTNUMBERS) {
    SCOPED_TRACE(row.reason);
    checkAdding(serials(), row.number, false);
  }
}

TEST(ColumnKernels, AddingExtremeNumbersIsTheExports) {
  const std::vector<std::int32_t> edges = edgeSerials();
  for (const NumberCase& row : EXTREMENUMBERS) {
    SCOPED_TRACE(row.reason);
    checkAdding(edges, row.number, true);
    checkAdding(edges, row.number == LEAST ? MOST : -row.number, true);
  }
}

TEST(ColumnKernels, AddingANumberEachIsTheExports) {
  // Every serial with a number drawn at random from the whole int32 range,
  // and with one drawn from -20000 .. 20000, which mostly reach the range.
  const std::vector<std::int32_t>& in = serials();
  std::mt19937 random(20261225);
  std::uniform_int_distribution<std::int32_t> anyNumber(LEAST, MOST);
  std::uniform_int_distribution<std::int32_t> nearNumber(-20000, 20000);
  std::vector<std::int32_t> out(in.size());
  std::vector<std::int32_t> want(in.size());
  for (int draw = 0; draw < 2; ++draw) {
    std::vector<std::int32_t> numbers(in.size());
    for (std::int32_t& number : numbers) number = draw == 0 ? anyNumber(random) : nearNumber(random);
    for (const std::int16_t code : CODES) {
      for (std::size_t i = 0; i < in.size(); ++i) want[i] = LNGDATEADD2(code, numbers[i], in[i]);
      for (const RunnablePath& path : runnablePaths()) {
        path.kernels->addEach(code, numbers.data(), in.data(), out.data(), in.size());
        expectSame(out, want,
                   std::string(mirval16::columns::nameOf(path.path)) + " code " + std::to_string(code) +
                       (draw == 0 ? " any numbers" : " near numbers"),
                   &in);
      }
    }
  }
}

TEST(ColumnKernels, CountingBetweenEverySerialAndItsPartnersIsTheExports) {
  // Each serial of the sweep to its mirror image in the range, to one drawn
  // at random from the whole int32 range, and to one drawn from the range.
  const std::vector<std::int32_t>& in = serials();
  std::mt19937 random(20261226);
  std::uniform_int_distribution<std::int32_t> anySerial(LEAST, MOST);
  std::uniform_int_distribution<std::int32_t> rangeSerial(1, MAXCONVERTIBLE);
  std::vector<std::int32_t> out(in.size());
  std::vector<std::int32_t> want(in.size());
  for (int partner = 0; partner < 3; ++partner) {
    std::vector<std::int32_t> partners(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      partners[i] = partner == 0   ? static_cast<std::int32_t>(MAXCONVERTIBLE + std::int64_t{1} - in[i] < MOST
                                                                    ? MAXCONVERTIBLE + std::int64_t{1} - in[i]
                                                                    : MOST)
                    : partner == 1 ? anySerial(random)
                                   : rangeSerial(random);
    }
    for (const std::int16_t code : CODES) {
      for (std::size_t i = 0; i < in.size(); ++i) want[i] = LNGDATEDIFF2(code, in[i], partners[i]);
      for (const RunnablePath& path : runnablePaths()) {
        path.kernels->differences(code, in.data(), partners.data(), out.data(), in.size());
        expectSame(out, want,
                   std::string(mirval16::columns::nameOf(path.path)) + " code " + std::to_string(code) +
                       " partner " + std::to_string(partner),
                   &in);
      }
    }
  }
}

// The kernels with one serial on the first side (from) or the second (to).
void checkCountingWithOneSerial(bool first) {
  const std::vector<std::int32_t>& in = serials();
  std::vector<std::int32_t> want(in.size());
  std::vector<std::int32_t> out(in.size());
  // The ends of the range and of int32, no date, and a date inside.
  for (const std::int32_t fixed : {1, MAXCONVERTIBLE, 0, 36526, LEAST, MOST}) {
    for (const std::int16_t code : CODES) {
      for (std::size_t i = 0; i < in.size(); ++i) {
        want[i] = first ? LNGDATEDIFF2(code, fixed, in[i]) : LNGDATEDIFF2(code, in[i], fixed);
      }
      for (const RunnablePath& path : runnablePaths()) {
        if (first) {
          path.kernels->differencesFrom(code, fixed, in.data(), out.data(), in.size());
        } else {
          path.kernels->differencesTo(code, in.data(), fixed, out.data(), in.size());
        }
        expectSame(out, want,
                   std::string(mirval16::columns::nameOf(path.path)) + " code " + std::to_string(code) +
                       (first ? " from " : " to ") + std::to_string(fixed),
                   &in);
      }
    }
  }
}

TEST(ColumnKernels, CountingFromOneSerialIsTheExports) { checkCountingWithOneSerial(true); }

TEST(ColumnKernels, CountingToOneSerialIsTheExports) { checkCountingWithOneSerial(false); }

// Every length up to three blocks, at every offset within a block, gives
// the answers that the same elements give within a long column: the last,
// short block computes as the others.  Each column is a heap block of
// exactly its length, so that AddressSanitizer sees any access beyond it.
TEST(ColumnKernels, ShortColumnsAndTailsAreAnsweredAsTheRest) {
  constexpr std::size_t LANES = mirval16::columns::BLOCKLENGTH;
  std::vector<std::int32_t> source;
  std::vector<std::int32_t> other;
  std::vector<std::int16_t> years;
  std::vector<std::int16_t> months;
  std::vector<std::int16_t> days;
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> anySerial(-10, MAXCONVERTIBLE + 10);
  for (std::size_t i = 0; i < 4 * LANES; ++i) {
    source.push_back(anySerial(random));
    other.push_back(anySerial(random));
    years.push_back(static_cast<std::int16_t>(1899 + i % 200));
    months.push_back(static_cast<std::int16_t>(i % 14));
    days.push_back(static_cast<std::int16_t>(i % 33));
  }
  for (const RunnablePath& path : runnablePaths()) {
    const Kernels& k = *path.kernels;
    const std::string name = mirval16::columns::nameOf(path.path);
    std::vector<std::int16_t> wholeYears(source.size());
    std::vector<std::int32_t> wholeParts(source.size());
    std::vector<std::int32_t> wholeSerials(source.size());
    std::vector<std::int32_t> wholeAdded(source.size());
    std::vector<std::int32_t> wholeCounts(source.size());
    k.years(source.data(), wholeYears.data(), source.size());
    k.parts(IV_WEEK, source.data(), wholeParts.data(), source.size());
    k.serialsOfDates(years.data(), months.data(), days.data(), wholeSerials.data(), source.size());
    k.add(IV_MONTH, 1, source.data(), wholeAdded.data(), source.size());
    k.differences(IV_MONTH, source.data(), other.data(), wholeCounts.data(), source.size());
    for (std::size_t offset = 0; offset < LANES; offset += 7) {
      for (std::size_t length = 0; offset + length <= 3 * LANES; ++length) {
        auto slice = [&](const auto& column) {
          using T = typename std::decay_t<decltype(column)>::value_type;
          return std::vector<T>(column.begin() + static_cast<std::ptrdiff_t>(offset),
                                column.begin() + static_cast<std::ptrdiff_t>(offset + length));
        };
        const auto in = slice(source);
        const auto in2 = slice(other);
        const auto y = slice(years);
        const auto m = slice(months);
        const auto d = slice(days);
        std::vector<std::int16_t> outYears(length);
        std::vector<std::int32_t> outParts(length);
        std::vector<std::int32_t> outSerials(length);
        std::vector<std::int32_t> outAdded(length);
        std::vector<std::int32_t> outCounts(length);
        k.years(in.data(), outYears.data(), length);
        k.parts(IV_WEEK, in.data(), outParts.data(), length);
        k.serialsOfDates(y.data(), m.data(), d.data(), outSerials.data(), length);
        k.add(IV_MONTH, 1, in.data(), outAdded.data(), length);
        k.differences(IV_MONTH, in.data(), in2.data(), outCounts.data(), length);
        const std::string what = name + " offset " + std::to_string(offset) + " length " + std::to_string(length);
        expectSame(outYears, slice(wholeYears), what + " years");
        expectSame(outParts, slice(wholeParts), what + " weeks");
        expectSame(outSerials, slice(wholeSerials), what + " serials of dates");
        expectSame(outAdded, slice(wholeAdded), what + " months added");
        expectSame(outCounts, slice(wholeCounts), what + " months between");
      }
    }
  }
}

// An output may be the input itself, as NumPy's out= makes it.
TEST(ColumnKernels, AnOutputOverItsInputIsAnsweredAsACopy) {
  const std::size_t count = 3 * mirval16::columns::BLOCKLENGTH + 5;
  std::vector<std::int32_t> source(count);
  for (std::size_t i = 0; i < count; ++i) source[i] = static_cast<std::int32_t>(36500 + 17 * i);
  for (const RunnablePath& path : runnablePaths()) {
    std::vector<std::int32_t> want(count);
    path.kernels->add(IV_QUARTER, 3, source.data(), want.data(), count);
    std::vector<std::int32_t> inPlace = source;
    path.kernels->add(IV_QUARTER, 3, inPlace.data(), inPlace.data(), count);
    expectSame(inPlace, want, std::string(mirval16::columns::nameOf(path.path)) + " in place");
  }
}

}  // namespace
