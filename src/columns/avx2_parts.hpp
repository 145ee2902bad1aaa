// The AVX2 kernels of the year and the day of a serial (LNGYEAR, LNGDAY
// into int16), of its week of year (LNGDATEPART2 'ww') and of adding
// months, quarters and years to a column (LNGDATEADD2), written with
// intrinsics.
//
// Compiled from the element rules (parts.hpp, adding.hpp), these kernels
// keep more constants and intermediates than the 16 registers of AVX2
// hold: GCC spills them, rebuilds constants in the loop and turns
// products by small constants into shift/add chains.  Here every
// constant is broadcast once per call, every product is one vpmulld, and
// the division by DAYS400 (146097) is one multiply-shift whose exactness
// over the range below is proved.  The answers are the rules' own: the
// whole-range sweeps of tests/columns run on this path as on the others.
//
// Included once, by avx2.cpp, before columns/path.hpp, whose table takes
// these in place of its own (MIRVAL16_COLUMNS_YEARS, _DAYS, _WEEKS,
// _MONTHMOVES); every function here is compiled for AVX2 only.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "calendar/weekday.hpp"
#include "columns/parts.hpp"
#include "columns/adding.hpp"
#include "interval/dateadd.hpp"
#include "interval/yearday.hpp"

namespace mirval16 {
namespace columns {
namespace {

// The century of n1 = 4 n + 3 (civil::marchCenturyDateOf), n1 in
// [438051, 40438043] < 2^26, is floor(n1 / DAYS400) =
// floor(n1 m / 2^47) with m = ceil(2^47 / DAYS400) (Granlund and
// Montgomery, PLDI 1994): with e = m DAYS400 - 2^47, the product is
// n1 / DAYS400 + n1 e / (DAYS400 2^47), and for n1 e < 2^47 the excess
// stays below 1 / DAYS400, too little to reach the next integer.  The
// product needs 64 bits: _mm256_mul_epu32 takes the even lanes, and the
// odd ones shifted down, and the high halves are put back together.
inline constexpr std::uint64_t CENTURYSHIFT = 47;
inline constexpr std::uint64_t CENTURYMULTIPLIER =
    ((std::uint64_t{1} << CENTURYSHIFT) + DAYS400 - 1) / DAYS400;  // 963315389
inline constexpr std::uint64_t CENTURYOPERANDBITS = 26;
static_assert(CENTURYMULTIPLIER < (std::uint64_t{1} << 32));
static_assert((CENTURYMULTIPLIER * DAYS400 - (std::uint64_t{1} << CENTURYSHIFT)) << CENTURYOPERANDBITS <
              (std::uint64_t{1} << CENTURYSHIFT));
static_assert(4 * (std::uint64_t{MAXCONVERTIBLE} + civil::ORIGINTOSERIAL0) + 3 < (std::uint64_t{1} << CENTURYOPERANDBITS));

// The multipliers of the weekday (div7OfSmallSum in parts.hpp) and of
// the week (div7), checked against those functions at both ends.
inline constexpr std::uint32_t WEEKDAYMULTIPLIER = 9363;  // div7OfSmallSum
inline constexpr std::uint32_t WEEKMULTIPLIER = 586;      // div7
inline constexpr std::uint32_t WEEKMULTIPLIERSHIFT = 12;
static_assert(div7OfSmallSum(6536) == (6536u * WEEKDAYMULTIPLIER) >> 16);
static_assert(div7(378) == (378u * WEEKMULTIPLIER) >> WEEKMULTIPLIERSHIFT);

// The constants of the loop, each broadcast once per call.
struct YearDayConstants {
  __m256i zero, firstNotConvertible, fourOriginPlus3, three, centuryMultiplier, days400, yearMultiplier,
      yearAddend, days4, lastMarchToDecember, hundred, originYear, monthMultiplier, monthAddend, monthStartSlope,
      monthStartOffset, one, firstNotInRange, byFour, daysJanuaryFebruary, marchToDecemberLess1, weekShift,
      weekLowMask, weekdayMultiplier, seven, weekAddendLess1, weekMultiplier;
};

// A constant hidden from the optimiser (an empty asm that may have changed
// the register): GCC's generic tuning turns a product by a known small
// constant into a chain of shifts and adds (five instructions for 100),
// where one vpmulld is cheaper; an unknown multiplier keeps the product.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i opaque(__m256i constant) noexcept {
  __asm__("" : "+x"(constant));
  return constant;
}

[[gnu::target("avx2"), gnu::always_inline]] inline YearDayConstants yearDayConstants() noexcept {
  return YearDayConstants{
      _mm256_setzero_si256(),
      _mm256_set1_epi32(MAXCONVERTIBLE + 1),
      _mm256_set1_epi32(static_cast<int>(4 * civil::ORIGINTOSERIAL0 + 3)),
      _mm256_set1_epi32(3),
      _mm256_set1_epi32(static_cast<int>(CENTURYMULTIPLIER)),
      opaque(_mm256_set1_epi32(DAYS400)),
      opaque(_mm256_set1_epi32(static_cast<int>(CENTURYYEARMULTIPLIER))),
      _mm256_set1_epi32(static_cast<int>(CENTURYYEARADDEND)),
      opaque(_mm256_set1_epi32(DAYS4)),
      _mm256_set1_epi32(static_cast<int>(civil::DAYSMARCHTODECEMBER) - 1),
      opaque(_mm256_set1_epi32(static_cast<int>(civil::YEARSPERCENTURY))),
      _mm256_set1_epi32(civil::ORIGINYEAR),
      opaque(_mm256_set1_epi32(static_cast<int>(civil::MONTHMULTIPLIER))),
      _mm256_set1_epi32(static_cast<int>(civil::MONTHADDEND)),
      opaque(_mm256_set1_epi32(static_cast<int>(civil::MONTHSTARTSLOPE))),
      _mm256_set1_epi32(static_cast<int>(civil::MONTHSTARTOFFSET)),
      _mm256_set1_epi32(1),
      _mm256_set1_epi32(MAXSERIAL + 1),
      _mm256_set1_epi32(static_cast<int>(DIVISIBLEBY4)),
      _mm256_set1_epi32(static_cast<int>(yearday::DAYSJANUARYFEBRUARY) + 1),
      _mm256_set1_epi32(static_cast<int>(civil::DAYSMARCHTODECEMBER) - 1),
      _mm256_set1_epi32(static_cast<int>(WEEKSHIFT)),
      _mm256_set1_epi32((1 << WEEKSPLIT) - 1),
      opaque(_mm256_set1_epi32(static_cast<int>(WEEKDAYMULTIPLIER))),
      opaque(_mm256_set1_epi32(DAYSPERWEEK)),
      _mm256_set1_epi32(static_cast<int>(yearday::WEEKADDEND) - 1),
      opaque(_mm256_set1_epi32(static_cast<int>(WEEKMULTIPLIER))),
  };
}

// The century, the year of the century and the computational day of year
// (0 = March 1) of 8 serials, the steps of marchCenturyDateOf in
// parts.hpp.  The lanes of serials that are not convertible compute on
// garbage, modulo 2^32 (no overflow in a vector), which the kernels drop;
// the ranges below are those of the convertible serials.
struct MarchSplit {
  __m256i century, yearOfCentury, dayOfYear;
};

[[gnu::target("avx2"), gnu::always_inline]] inline MarchSplit marchSplitOf(__m256i serial,
                                                                          const YearDayConstants& k) noexcept {
  const __m256i n1 = _mm256_add_epi32(_mm256_slli_epi32(serial, 2), k.fourOriginPlus3);       // [438051, 40438043]
  const __m256i evenHigh = _mm256_srli_epi64(_mm256_mul_epu32(n1, k.centuryMultiplier), 32);
  const __m256i oddHigh = _mm256_mul_epu32(_mm256_srli_epi64(n1, 32), k.centuryMultiplier);
  const __m256i century =
      _mm256_srli_epi32(_mm256_blend_epi32(evenHigh, oddHigh, 0xAA), CENTURYSHIFT - 32);        // [2, 276]
  const __m256i ofCentury = _mm256_sub_epi32(n1, _mm256_mullo_epi32(century, k.days400));       // [0, 146096]
  const __m256i dayOfCentury = _mm256_srli_epi32(ofCentury, 2);                                  // [0, 36524]
  const __m256i yearOfCentury = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_mullo_epi32(dayOfCentury, k.yearMultiplier), k.yearAddend),
      CENTURYYEARSHIFT);                                                                          // [0, 99]
  const __m256i n2 = _mm256_or_si256(ofCentury, k.three);                                        // 4 dayOfCentury + 3
  const __m256i dayOfYear =
      _mm256_srli_epi32(_mm256_sub_epi32(n2, _mm256_mullo_epi32(yearOfCentury, k.days4)), 2);  // [0, 365]
  return MarchSplit{century, yearOfCentury, dayOfYear};
}

// LNGYEAR (DAY false) or LNGDAY (DAY true) of 8 serials in 32-bit lanes,
// as dateOf in parts.hpp, 0 outside 1 .. MAXCONVERTIBLE.  Every lane of a
// convertible serial is below 2^31, so the signed comparisons of AVX2
// compare them as the unsigned values they are.
template <bool DAY>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i yearOrDayOf(__m256i serial,
                                                                      const YearDayConstants& k) noexcept {
  const __m256i convertible = _mm256_and_si256(_mm256_cmpgt_epi32(serial, k.zero),
                                               _mm256_cmpgt_epi32(k.firstNotConvertible, serial));
  const MarchSplit split = marchSplitOf(serial, k);
  const __m256i century = split.century;
  const __m256i yearOfCentury = split.yearOfCentury;
  const __m256i dayOfYear = split.dayOfYear;
  if constexpr (DAY) {
    const __m256i month = _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(dayOfYear, k.monthMultiplier), k.monthAddend),
        civil::MONTHSHIFT);                                                                        // [3, 14]
    const __m256i monthStart = _mm256_srli_epi32(
        _mm256_sub_epi32(_mm256_mullo_epi32(month, k.monthStartSlope), k.monthStartOffset),
        5);                                                                                        // [0, 337]
    static_assert(civil::MONTHSTARTDIVISOR == 1u << 5);
    const __m256i day = _mm256_add_epi32(_mm256_sub_epi32(dayOfYear, monthStart), k.one);       // [1, 31]
    return _mm256_and_si256(day, convertible);
  } else {
    const __m256i janFeb = _mm256_cmpgt_epi32(dayOfYear, k.lastMarchToDecember);                 // -1 or 0
    const __m256i year = _mm256_sub_epi32(
        _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(century, k.hundred), yearOfCentury), k.originYear),
        janFeb);                                                                                   // [1899, 29279]
    return _mm256_and_si256(year, convertible);
  }
}

// LNGDATEPART2 'ww' of 8 serials, 0 outside 1 .. MAXSERIAL:
// (D + 13 - weekday) div 7 (yearday::weekOfYear) with the day of year D
// of dayOfYearOf and the weekday of weekdayOf in parts.hpp.

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i weekOf(__m256i serial,
                                                                 const YearDayConstants& k) noexcept {
  const __m256i inRange =
      _mm256_and_si256(_mm256_cmpgt_epi32(serial, k.zero), _mm256_cmpgt_epi32(k.firstNotInRange, serial));
  const MarchSplit split = marchSplitOf(serial, k);
  // leapOfCenturySplit: the year of the century decides, or the century
  // when that is 0; -1 for a leap year.
  const __m256i decisive =
      _mm256_blendv_epi8(split.yearOfCentury, split.century, _mm256_cmpeq_epi32(split.yearOfCentury, k.zero));
  const __m256i leap = _mm256_cmpeq_epi32(_mm256_and_si256(decisive, k.byFour), k.zero);         // -1 or 0
  const __m256i janFeb = _mm256_cmpgt_epi32(split.dayOfYear, k.marchToDecemberLess1);            // -1 or 0
  const __m256i fromJanuary =
      _mm256_sub_epi32(_mm256_add_epi32(split.dayOfYear, k.daysJanuaryFebruary), leap);          // [60, 366]
  const __m256i ofJanFeb = _mm256_sub_epi32(split.dayOfYear, k.marchToDecemberLess1);            // [1, 60] in Jan, Feb
  const __m256i dayOfYear = _mm256_blendv_epi8(fromJanuary, ofJanFeb, janFeb);                   // [1, 366]
  // weekdayOf: x = a 2^12 + b = a + b (mod 7); the weekday less 1.
  const __m256i x = _mm256_add_epi32(serial, k.weekShift);                                        // [7, 2958471]
  const __m256i sum = _mm256_add_epi32(_mm256_srli_epi32(x, WEEKSPLIT), _mm256_and_si256(x, k.weekLowMask));  // [0, 6536]
  const __m256i sevens = _mm256_srli_epi32(_mm256_mullo_epi32(sum, k.weekdayMultiplier), 16);   // [0, 933]
  const __m256i weekdayLess1 = _mm256_sub_epi32(sum, _mm256_mullo_epi32(sevens, k.seven));       // [0, 6]
  const __m256i dividend =
      _mm256_add_epi32(_mm256_sub_epi32(dayOfYear, weekdayLess1), k.weekAddendLess1);            // [7, 378]
  const __m256i week =
      _mm256_srli_epi32(_mm256_mullo_epi32(dividend, k.weekMultiplier), WEEKMULTIPLIERSHIFT);   // [1, 54]
  return _mm256_and_si256(week, inRange);
}

[[gnu::target("avx2")]] void weeksByHand(const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept {
  const YearDayConstants k = yearDayConstants();
  constexpr std::size_t lanes = 8;
  std::size_t done = 0;
  for (; count - done >= lanes; done += lanes) {
    const __m256i serial = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(serials + done));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done), weekOf(serial, k));
  }
  if (done < count) {
    std::int32_t padded[lanes] = {};
    std::int32_t answers[lanes];
    std::memcpy(padded, serials + done, (count - done) * sizeof(std::int32_t));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(answers),
                        weekOf(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded)), k));
    std::memcpy(out + done, answers, (count - done) * sizeof(std::int32_t));
  }
}

// LNGDATEADD2 of months, quarters or years, one move for the column: the
// rule of monthMoveStartOf and monthMoveEndOf in adding.hpp in one pass
// (here the registers hold it), 0 where the date reached has no serial.
struct MonthMoveConstants {
  __m256i lowest, highest, shift, twelve, march, countMask, quarterOfTwelve, hundredth, byFour, bySixteen,
      februaryLength, februaryMonth, monthStartStep, originToSerial0;
};

inline constexpr std::uint32_t DIV12MULTIPLIER = 43691;   // div12
inline constexpr std::uint32_t DIV12SHIFT = 17;
inline constexpr std::uint32_t DIV100MULTIPLIER = 10486;  // div100
inline constexpr std::uint32_t DIV100SHIFT = 20;
static_assert(div12(MOVECOUNTMASK) == ((MOVECOUNTMASK >> 2) * DIV12MULTIPLIER) >> DIV12SHIFT);
static_assert(div100(8400) == (8400u * DIV100MULTIPLIER) >> DIV100SHIFT);

[[gnu::target("avx2"), gnu::always_inline]] inline MonthMoveConstants monthMoveConstants(Move move) noexcept {
  return MonthMoveConstants{
      _mm256_set1_epi32(move.lowest),
      _mm256_set1_epi32(move.highest),
      _mm256_set1_epi32(static_cast<int>(move.shift)),
      opaque(_mm256_set1_epi32(static_cast<int>(MONTHSPERYEAR))),
      _mm256_set1_epi32(static_cast<int>(dateadd::MARCH)),
      _mm256_set1_epi32(static_cast<int>(MOVECOUNTMASK)),
      opaque(_mm256_set1_epi32(static_cast<int>(DIV12MULTIPLIER))),
      opaque(_mm256_set1_epi32(static_cast<int>(DIV100MULTIPLIER))),
      _mm256_set1_epi32(static_cast<int>(BYFOURMASK)),
      _mm256_set1_epi32(static_cast<int>(BYSIXTEENMASK)),
      _mm256_set1_epi32(static_cast<int>(FEBRUARYOFCOMMONYEAR)),
      _mm256_set1_epi32(static_cast<int>(dateadd::MARCH + MONTHSPERYEAR - 1)),
      _mm256_set1_epi32(static_cast<int>(civil::MONTHSTARTSLOPE - civil::MONTHSTARTOFFSET)),
      _mm256_set1_epi32(static_cast<int>(civil::ORIGINTOSERIAL0)),
  };
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i movedByMonthsOf(__m256i serial, const YearDayConstants& k,
                                                                          const MonthMoveConstants& m) noexcept {
  const __m256i convertible = _mm256_and_si256(_mm256_cmpgt_epi32(serial, k.zero),
                                               _mm256_cmpgt_epi32(k.firstNotConvertible, serial));
  const MarchSplit split = marchSplitOf(serial, k);
  // The start date: its computational year, month and day.
  const __m256i startYear = _mm256_add_epi32(_mm256_mullo_epi32(split.century, k.hundred), split.yearOfCentury);  // [299, 27679]
  const __m256i startMonth = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_mullo_epi32(split.dayOfYear, k.monthMultiplier), k.monthAddend),
      civil::MONTHSHIFT);                                                                          // [3, 14]
  const __m256i startMonthStart = _mm256_srli_epi32(
      _mm256_sub_epi32(_mm256_mullo_epi32(startMonth, k.monthStartSlope), k.monthStartOffset), 5);  // [0, 337]
  const __m256i startDay = _mm256_add_epi32(_mm256_sub_epi32(split.dayOfYear, startMonthStart), k.one);  // [1, 31]
  const __m256i count = _mm256_sub_epi32(_mm256_add_epi32(_mm256_mullo_epi32(startYear, m.twelve), startMonth),
                                         m.march);                                                 // [3597, 332146]
  // takes(move, count), as signed comparisons (count < 2^31 when it counts).
  const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(m.lowest, count), _mm256_cmpgt_epi32(count, m.highest));
  const __m256i reaches = _mm256_andnot_si256(outside, convertible);
  const __m256i reachedCount = _mm256_and_si256(_mm256_add_epi32(count, m.shift), m.countMask);   // [3586, 100797]
  // The date reached: monthMoveEndOf.
  const __m256i year = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(reachedCount, 2), m.quarterOfTwelve),
                                         DIV12SHIFT);                                               // [298, 8399]
  const __m256i month =
      _mm256_add_epi32(_mm256_sub_epi32(reachedCount, _mm256_mullo_epi32(year, m.twelve)), m.march);  // [3, 14]
  const __m256i century = _mm256_srli_epi32(_mm256_mullo_epi32(year, m.hundredth), DIV100SHIFT);    // [2, 83]
  // februaryLeapOf: y + 1 divisible by 4, or by 16 when it starts a century; -1 for leap.
  const __m256i nextYear = _mm256_add_epi32(year, k.one);                                          // [299, 8400]
  const __m256i sameCentury =
      _mm256_cmpeq_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(nextYear, m.hundredth), DIV100SHIFT), century);
  const __m256i mask = _mm256_blendv_epi8(m.bySixteen, m.byFour, sameCentury);
  const __m256i leap = _mm256_cmpeq_epi32(_mm256_and_si256(nextYear, mask), k.zero);
  // marchMonthLength: the distance to the next month's start, or 28 + leap for February.
  const __m256i slope = _mm256_mullo_epi32(month, k.monthStartSlope);                              // [2937, 13706]
  const __m256i monthStart = _mm256_srli_epi32(_mm256_sub_epi32(slope, k.monthStartOffset), 5);    // [0, 337]
  const __m256i nextStart = _mm256_srli_epi32(_mm256_add_epi32(slope, m.monthStartStep), 5);      // [31, 367]
  const __m256i length = _mm256_blendv_epi8(_mm256_sub_epi32(nextStart, monthStart),
                                            _mm256_sub_epi32(m.februaryLength, leap),
                                            _mm256_cmpeq_epi32(month, m.februaryMonth));          // [28, 31]
  const __m256i day = _mm256_min_epi32(startDay, length);                                          // [1, 31]
  // serialOfMarchDate: 1461 y / 4 - century + century / 4 + day of year.
  const __m256i days = _mm256_add_epi32(
      _mm256_sub_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(year, k.days4), 2), century),
      _mm256_add_epi32(_mm256_srli_epi32(century, 2), _mm256_sub_epi32(_mm256_add_epi32(monthStart, day), k.one)));
  const __m256i reached = _mm256_sub_epi32(days, m.originToSerial0);                              // [-363, MAXSERIAL]
  return _mm256_and_si256(reached, _mm256_and_si256(reaches, _mm256_cmpgt_epi32(reached, k.zero)));
}

[[gnu::target("avx2")]] void monthMovesByHand(Move move, const std::int32_t* serials, std::int32_t* out,
                                              std::size_t count) noexcept {
  const YearDayConstants k = yearDayConstants();
  const MonthMoveConstants m = monthMoveConstants(move);
  constexpr std::size_t lanes = 8;
  std::size_t done = 0;
  for (; count - done >= lanes; done += lanes) {
    const __m256i serial = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(serials + done));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done), movedByMonthsOf(serial, k, m));
  }
  if (done < count) {
    std::int32_t padded[lanes] = {};
    std::int32_t answers[lanes];
    std::memcpy(padded, serials + done, (count - done) * sizeof(std::int32_t));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(answers),
                        movedByMonthsOf(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded)), k, m));
    std::memcpy(out + done, answers, (count - done) * sizeof(std::int32_t));
  }
}

// 16 serials to 16 int16 answers, in order: packs_epi32 interleaves the
// 128-bit halves of its operands, which permute4x64 puts back.
template <bool DAY>
[[gnu::target("avx2"), gnu::always_inline]] inline void yearsOrDaysOf16(const std::int32_t* serials, std::int16_t* out,
                                                                       const YearDayConstants& k) noexcept {
  const __m256i low = yearOrDayOf<DAY>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(serials)), k);
  const __m256i high = yearOrDayOf<DAY>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(serials + 8)), k);
  // Both in [0, 29279]: the signed saturation of the pack never bites.
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
}

// The whole column, 16 elements at a time; a last block shorter than 16
// is copied into lanes filled up with zeros (as lanes.hpp does), so no
// element past either end is read or written.  An output over the input
// itself is safe: each block reads its 64 bytes before it writes 32 bytes
// at no higher an address.
inline constexpr std::size_t HANDLANES = 16;

template <bool DAY>
[[gnu::target("avx2")]] void yearsOrDaysByHand(const std::int32_t* serials, std::int16_t* out,
                                               std::size_t count) noexcept {
  const YearDayConstants k = yearDayConstants();
  std::size_t done = 0;
  for (; count - done >= HANDLANES; done += HANDLANES) {
    yearsOrDaysOf16<DAY>(serials + done, out + done, k);
  }
  if (done < count) {
    std::int32_t padded[HANDLANES] = {};
    std::int16_t answers[HANDLANES];
    std::memcpy(padded, serials + done, (count - done) * sizeof(std::int32_t));
    yearsOrDaysOf16<DAY>(padded, answers, k);
    std::memcpy(out + done, answers, (count - done) * sizeof(std::int16_t));
  }
}

[[gnu::target("avx2")]] void yearsByHand(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  yearsOrDaysByHand<false>(serials, out, count);
}

[[gnu::target("avx2")]] void daysByHand(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  yearsOrDaysByHand<true>(serials, out, count);
}

}  // namespace
}  // namespace columns
}  // namespace mirval16
