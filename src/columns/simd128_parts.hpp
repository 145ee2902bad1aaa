// The WebAssembly SIMD128 kernels of the year, the month and the day of a
// serial (LNGYEAR, LNGMONTH, LNGDAY into int16) and of its week of year
// and weekday (LNGDATEPART2 'ww' and 'w'), written with wasm_simd128.h.  Adding months stays
// the compiled rule of adding.hpp: its two passes, written as one here,
// ran no faster.
//
// Compiled from the element rules (parts.hpp), the year, month and day
// ran at 1.6 ns an element in Node, 1.0 here, and the week at 2.1
// against 1.7: the compiled kernels take each block of 64 lanes through
// arrays on the stack, where here one vector of four serials goes from
// its load to the (narrowed) store in registers, two vectors (eight
// answers, one 128-bit store of int16) at a time for the int16 parts.  The steps are those of avx2_parts.hpp (the same proved
// multiply-shifts), with the century of centuryByEstimateOf in parts.hpp
// in place of a 64-bit product, and the answers the rules' own: the
// whole-range sweeps of the JavaScript tests run on this path.
//
// Included once, by baseline.cpp on wasm32 with SIMD128, before
// columns/path.hpp, whose table takes these in place of its own
// (MIRVAL16_COLUMNS_YEARS, _MONTHS, _DAYS, _WEEKS, _WEEKDAYS).
#pragma once

#include <wasm_simd128.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/civil.hpp"
#include "calendar/constants.hpp"
#include "columns/parts.hpp"
#include "interval/yearday.hpp"

namespace mirval16 {
namespace columns {
namespace {

// The century, the year of the century and the computational day of year
// (0 = March 1) of 4 serials: marchCenturyDateOf in parts.hpp.  Lanes of
// serials that are not convertible compute on garbage, modulo 2^32 (no
// overflow in a vector), which the kernels drop; the ranges are those of
// the convertible serials.
struct MarchSplit4 {
  v128_t century, yearOfCentury, dayOfYear;
};

[[gnu::always_inline]] inline MarchSplit4 marchSplitOf4(v128_t serial) noexcept {
  const v128_t n1 = wasm_i32x4_add(wasm_i32x4_shl(serial, 2),
                                   wasm_i32x4_splat(static_cast<int32_t>(4 * civil::ORIGINTOSERIAL0 + 3)));  // [438051, 40438043]
  // centuryByEstimateOf: an estimate at most one short, and one correction.
  const v128_t estimate = wasm_u32x4_shr(
      wasm_i32x4_mul(wasm_u32x4_shr(n1, CENTURYESTIMATESHIFT),
                     wasm_i32x4_splat(static_cast<int32_t>(CENTURYESTIMATEMULTIPLIER))),
      CENTURYESTIMATEPRODUCTSHIFT);                                                                  // [1, 276]
  const v128_t days400 = wasm_i32x4_splat(DAYS400);
  const v128_t remainder = wasm_i32x4_sub(n1, wasm_i32x4_mul(estimate, days400));                  // [0, 2 DAYS400)
  const v128_t short1 = wasm_i32x4_gt(remainder, wasm_i32x4_splat(DAYS400 - 1));                   // -1 or 0
  const v128_t century = wasm_i32x4_sub(estimate, short1);                                         // [2, 276]
  const v128_t ofCentury = wasm_i32x4_sub(remainder, wasm_v128_and(short1, days400));              // [0, 146096]
  const v128_t dayOfCentury = wasm_u32x4_shr(ofCentury, 2);                                        // [0, 36524]
  const v128_t yearOfCentury = wasm_u32x4_shr(
      wasm_i32x4_add(wasm_i32x4_mul(dayOfCentury, wasm_i32x4_splat(static_cast<int32_t>(CENTURYYEARMULTIPLIER))),
                     wasm_i32x4_splat(static_cast<int32_t>(CENTURYYEARADDEND))),
      CENTURYYEARSHIFT);                                                                             // [0, 99]
  const v128_t n2 = wasm_v128_or(ofCentury, wasm_i32x4_splat(3));                                  // 4 dayOfCentury + 3
  const v128_t dayOfYear =
      wasm_u32x4_shr(wasm_i32x4_sub(n2, wasm_i32x4_mul(yearOfCentury, wasm_i32x4_splat(DAYS4))), 2);  // [0, 365]
  return MarchSplit4{century, yearOfCentury, dayOfYear};
}

// The part of a date that a kernel gives.
enum class DatePart { YEAR, MONTH, DAY };

// The computational month, 3 = March .. 14 = February, of a day of the
// computational year (civil::marchMonthWord).
[[gnu::always_inline]] inline v128_t marchMonthOf4(v128_t dayOfYear) noexcept {
  return wasm_u32x4_shr(
      wasm_i32x4_add(wasm_i32x4_mul(dayOfYear, wasm_i32x4_splat(static_cast<int32_t>(civil::MONTHMULTIPLIER))),
                     wasm_i32x4_splat(static_cast<int32_t>(civil::MONTHADDEND))),
      civil::MONTHSHIFT);  // [3, 14]
}

// The day of the computational year on which a computational month
// starts (civil::marchMonthStart).
[[gnu::always_inline]] inline v128_t marchMonthStartOf4(v128_t month) noexcept {
  static_assert(civil::MONTHSTARTDIVISOR == 1u << 5);
  return wasm_u32x4_shr(
      wasm_i32x4_sub(wasm_i32x4_mul(month, wasm_i32x4_splat(static_cast<int32_t>(civil::MONTHSTARTSLOPE))),
                     wasm_i32x4_splat(static_cast<int32_t>(civil::MONTHSTARTOFFSET))),
      5);  // [0, 337]
}

// LNGYEAR, LNGMONTH or LNGDAY of 4 serials in 32-bit lanes, as dateOf in
// parts.hpp, 0 outside 1 .. MAXCONVERTIBLE.  Every lane of a convertible
// serial is below 2^31, so signed comparisons compare them as the
// unsigned values they are.
template <DatePart PART>
[[gnu::always_inline]] inline v128_t partOf4(v128_t serial) noexcept {
  const v128_t convertible = wasm_v128_and(wasm_i32x4_gt(serial, wasm_i32x4_splat(0)),
                                           wasm_i32x4_lt(serial, wasm_i32x4_splat(MAXCONVERTIBLE + 1)));
  const MarchSplit4 split = marchSplitOf4(serial);
  if constexpr (PART == DatePart::MONTH) {
    const v128_t month = marchMonthOf4(split.dayOfYear);                                           // [3, 14]
    const v128_t janFeb = wasm_i32x4_gt(month, wasm_i32x4_splat(DECEMBER));                        // -1 or 0
    const v128_t calendarMonth =
        wasm_i32x4_sub(month, wasm_v128_and(janFeb, wasm_i32x4_splat(MONTHSPERYEAR)));            // [1, 12]
    return wasm_v128_and(calendarMonth, convertible);
  } else if constexpr (PART == DatePart::DAY) {
    const v128_t month = marchMonthOf4(split.dayOfYear);                                           // [3, 14]
    const v128_t monthStart = marchMonthStartOf4(month);                                           // [0, 337]
    const v128_t day = wasm_i32x4_add(wasm_i32x4_sub(split.dayOfYear, monthStart), wasm_i32x4_splat(1));  // [1, 31]
    return wasm_v128_and(day, convertible);
  } else {
    const v128_t janFeb =
        wasm_i32x4_gt(split.dayOfYear, wasm_i32x4_splat(static_cast<int32_t>(civil::DAYSMARCHTODECEMBER) - 1));  // -1 or 0
    const v128_t year = wasm_i32x4_sub(
        wasm_i32x4_add(wasm_i32x4_add(wasm_i32x4_mul(split.century, wasm_i32x4_splat(static_cast<int32_t>(civil::YEARSPERCENTURY))),
                                      split.yearOfCentury),
                       wasm_i32x4_splat(civil::ORIGINYEAR)),
        janFeb);                                                                                     // [1899, 29279]
    return wasm_v128_and(year, convertible);
  }
}

// 8 serials to 8 int16 answers: both halves in [0, 29279], so the signed
// saturation of the narrowing never bites.
template <DatePart PART>
[[gnu::always_inline]] inline void partsOf8(const std::int32_t* serials, std::int16_t* out) noexcept {
  const v128_t low = partOf4<PART>(wasm_v128_load(serials));
  const v128_t high = partOf4<PART>(wasm_v128_load(serials + 4));
  wasm_v128_store(out, wasm_i16x8_narrow_i32x4(low, high));
}

// The whole column, 8 elements at a time; a last block shorter than 8 is
// copied into lanes filled up with zeros (as lanes.hpp does), so no
// element past either end is read or written.  An output over the input
// itself is safe: each block reads its 32 bytes before it writes 16 bytes
// at no higher an address.
inline constexpr std::size_t SIMD128HANDLANES = 8;

template <DatePart PART>
void partsBySimd128(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  std::size_t done = 0;
  for (; count - done >= SIMD128HANDLANES; done += SIMD128HANDLANES) {
    partsOf8<PART>(serials + done, out + done);
  }
  if (done < count) {
    std::int32_t padded[SIMD128HANDLANES] = {};
    std::int16_t answers[SIMD128HANDLANES];
    std::memcpy(padded, serials + done, (count - done) * sizeof(std::int32_t));
    partsOf8<PART>(padded, answers);
    std::memcpy(out + done, answers, (count - done) * sizeof(std::int16_t));
  }
}

void yearsBySimd128(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  partsBySimd128<DatePart::YEAR>(serials, out, count);
}

void monthsBySimd128(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  partsBySimd128<DatePart::MONTH>(serials, out, count);
}

void daysBySimd128(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept {
  partsBySimd128<DatePart::DAY>(serials, out, count);
}

// The weekday less 1, 0 .. 6, of 4 serials in 1 .. MAXCONVERTIBLE
// (weekdayOf in parts.hpp): x = a 2^12 + b = a + b (mod 7).
[[gnu::always_inline]] inline v128_t weekdayLess1Of4(v128_t serial) noexcept {
  const v128_t x = wasm_i32x4_add(serial, wasm_i32x4_splat(static_cast<int32_t>(WEEKSHIFT)));                  // [7, 2958471]
  const v128_t sum = wasm_i32x4_add(wasm_u32x4_shr(x, WEEKSPLIT),
                                    wasm_v128_and(x, wasm_i32x4_splat((1 << WEEKSPLIT) - 1)));                // [0, 6536]
  static_assert(div7OfSmallSum(6536) == (6536u * 9363u) >> 16);
  const v128_t sevens = wasm_u32x4_shr(wasm_i32x4_mul(sum, wasm_i32x4_splat(9363)), 16);                     // [0, 933]
  return wasm_i32x4_sub(sum, wasm_i32x4_mul(sevens, wasm_i32x4_splat(DAYSPERWEEK)));                         // [0, 6]
}

// LNGDATEPART2 'w' of 4 serials, 1 (Sunday) .. 7, 0 outside 1 .. MAXSERIAL.
[[gnu::always_inline]] inline v128_t weekdayOf4(v128_t serial) noexcept {
  const v128_t inRange = wasm_v128_and(wasm_i32x4_gt(serial, wasm_i32x4_splat(0)),
                                       wasm_i32x4_lt(serial, wasm_i32x4_splat(MAXSERIAL + 1)));
  return wasm_v128_and(wasm_i32x4_add(weekdayLess1Of4(serial), wasm_i32x4_splat(1)), inRange);  // [1, 7]
}

// LNGDATEPART2 'ww' of 4 serials, 0 outside 1 .. MAXSERIAL: (D + 13 -
// weekday) div 7 (yearday::weekOfYear) with the day of year D of
// dayOfYearOf and the weekday of weekdayOf in parts.hpp.
[[gnu::always_inline]] inline v128_t weekOf4(v128_t serial) noexcept {
  const v128_t zero = wasm_i32x4_splat(0);
  const v128_t inRange = wasm_v128_and(wasm_i32x4_gt(serial, zero), wasm_i32x4_lt(serial, wasm_i32x4_splat(MAXSERIAL + 1)));
  const MarchSplit4 split = marchSplitOf4(serial);
  // leapOfCenturySplit: the year of the century decides, or the century
  // when that is 0; -1 for a leap year.
  const v128_t decisive = wasm_v128_bitselect(split.century, split.yearOfCentury, wasm_i32x4_eq(split.yearOfCentury, zero));
  const v128_t leap = wasm_i32x4_eq(wasm_v128_and(decisive, wasm_i32x4_splat(static_cast<int32_t>(DIVISIBLEBY4))), zero);
  const v128_t marchToDecemberLess1 = wasm_i32x4_splat(static_cast<int32_t>(civil::DAYSMARCHTODECEMBER) - 1);
  const v128_t janFeb = wasm_i32x4_gt(split.dayOfYear, marchToDecemberLess1);                                  // -1 or 0
  const v128_t fromJanuary = wasm_i32x4_sub(
      wasm_i32x4_add(split.dayOfYear, wasm_i32x4_splat(static_cast<int32_t>(yearday::DAYSJANUARYFEBRUARY) + 1)),
      leap);                                                                                                  // [60, 366]
  const v128_t ofJanFeb = wasm_i32x4_sub(split.dayOfYear, marchToDecemberLess1);                              // [1, 60] in Jan, Feb
  const v128_t dayOfYear = wasm_v128_bitselect(ofJanFeb, fromJanuary, janFeb);                                // [1, 366]
  const v128_t weekdayLess1 = weekdayLess1Of4(serial);                                                       // [0, 6]
  const v128_t dividend = wasm_i32x4_add(wasm_i32x4_sub(dayOfYear, weekdayLess1),
                                         wasm_i32x4_splat(static_cast<int32_t>(yearday::WEEKADDEND) - 1));     // [7, 378]
  static_assert(div7(378) == (378u * 586u) >> 12);
  const v128_t week = wasm_u32x4_shr(wasm_i32x4_mul(dividend, wasm_i32x4_splat(586)), 12);                   // [1, 54]
  return wasm_v128_and(week, inRange);
}

// A column of int32 answers, 4 elements at a time, a last block shorter
// than 4 through lanes filled up with zeros.
template <v128_t (*RULE)(v128_t)>
[[gnu::always_inline]] inline void map4(const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept {
  constexpr std::size_t lanes = 4;
  std::size_t done = 0;
  for (; count - done >= lanes; done += lanes) {
    wasm_v128_store(out + done, RULE(wasm_v128_load(serials + done)));
  }
  if (done < count) {
    std::int32_t padded[lanes] = {};
    std::int32_t answers[lanes];
    std::memcpy(padded, serials + done, (count - done) * sizeof(std::int32_t));
    wasm_v128_store(answers, RULE(wasm_v128_load(padded)));
    std::memcpy(out + done, answers, (count - done) * sizeof(std::int32_t));
  }
}

void weeksBySimd128(const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept {
  map4<weekOf4>(serials, out, count);
}

void weekdaysBySimd128(const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept {
  map4<weekdayOf4>(serials, out, count);
}

}  // namespace
}  // namespace columns
}  // namespace mirval16
