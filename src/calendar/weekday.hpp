// SERIALWEEKDAY: the weekday 1 = Sunday .. 7 = Saturday of any serial.
#pragma once

#include <cstdint>

#include "constants.hpp"

namespace mirval16 {

// Serial 1 (1899-12-31) is a Sunday, so the weekday is
// ((serial - 1) mod 7) + 1 with the remainder taken in 0 .. 6; serial 0
// (1899-12-30) is a Saturday, 7.
//
// To take that remainder without a sign test and without overflow for
// every int32, shift the serial by 2^31 into u = serial + 2^31, in
// [0, 2^32 - 1].  Since 2^3 = 8 = 1 (mod 7), 2^31 = 2^(3*10 + 1) = 2
// (mod 7), so serial - 1 = u - 2^31 - 1 = u - 3 = u + 4 (mod 7), and
// u + 4 <= 2^32 + 3 fits 64 bits.
constexpr std::int32_t SERIALWEEKDAY(std::int32_t serial) noexcept {
  const std::uint64_t u = std::uint64_t{static_cast<std::uint32_t>(serial)} ^ 0x80000000u;  // [0, 2^32 - 1]
  return static_cast<std::int32_t>((u + 4) % 7) + 1;  // [1, 7]
}

static_assert(SERIALWEEKDAY(1) == 1 && SERIALWEEKDAY(2) == 2);
static_assert(SERIALWEEKDAY(7) == 7 && SERIALWEEKDAY(8) == 1);
static_assert(SERIALWEEKDAY(36526) == 7 && SERIALWEEKDAY(2958465) == 6);
static_assert(SERIALWEEKDAY(0) == 7 && SERIALWEEKDAY(-1) == 6);
static_assert(SERIALWEEKDAY(-7) == 7 && SERIALWEEKDAY(-8) == 6);
static_assert(SERIALWEEKDAY(INT32_MIN) == 5);  // -2^31 - 1 = -2 - 1 = 4 (mod 7): Thursday
static_assert(SERIALWEEKDAY(INT32_MAX) == 1);  // 2^31 - 2 = 2 - 2 = 0 (mod 7): Sunday

// The same weekday for a serial that LONGTODATE converts, 1 .. 9999999,
// where a shorter computation suffices.  With x = serial + 6, in
// [7, 10000005], the weekday is (x mod 7) + 1, and x mod 7 comes from two
// multiplications (D. Lemire, O. Kaser and N. Kurz, "Faster remainder by
// direct computation", Software: Practice and Experience 49(6), 2019):
// with M = ceil(2^32 / 7), 7 M = 2^32 + 3, so for x = 7 q + r (r in 0 .. 6)
//   M x = M r + q (2^32 + 3) = M r + 3 q  (mod 2^32),
// which is the low word itself while M r + 3 q < 2^32; and then
//   7 (M r + 3 q) = r 2^32 + 3 r + 21 q,
// whose high word is r while 3 r + 21 q < 2^32.  Both bounds hold for
// every x of the range, since q <= 10000005 / 7 (checked below).
inline constexpr std::uint32_t DAYSPERWEEK = 7;
inline constexpr std::uint32_t WEEKMULTIPLIER = 613566757;  // ceil(2^32 / 7)
inline constexpr std::uint32_t WEEKSHIFT = 6;  // serial 1 (a Sunday) gives x = 7
inline constexpr std::uint32_t WEEKLASTX = MAXCONVERTIBLE + WEEKSHIFT;

static_assert(std::uint64_t{WEEKMULTIPLIER} * DAYSPERWEEK == (std::uint64_t{1} << 32) + 3);
static_assert(std::uint64_t{WEEKMULTIPLIER} * (DAYSPERWEEK - 1) + 3 * (WEEKLASTX / DAYSPERWEEK) <
              (std::uint64_t{1} << 32));
static_assert(3 * (DAYSPERWEEK - 1) + 21 * std::uint64_t{WEEKLASTX / DAYSPERWEEK} < (std::uint64_t{1} << 32));

constexpr std::int32_t convertibleWeekday(std::int32_t serial) noexcept {
  const std::uint32_t x = static_cast<std::uint32_t>(serial) + WEEKSHIFT;             // [7, 10000005]
  const std::uint32_t low = WEEKMULTIPLIER * x;                                       // M x mod 2^32
  return static_cast<std::int32_t>((std::uint64_t{low} * DAYSPERWEEK) >> 32) + 1;     // [1, 7]
}

static_assert(convertibleWeekday(1) == SERIALWEEKDAY(1) && convertibleWeekday(7) == SERIALWEEKDAY(7));
static_assert(convertibleWeekday(36526) == 7 && convertibleWeekday(2958465) == 6);
static_assert(convertibleWeekday(MAXCONVERTIBLE) == SERIALWEEKDAY(MAXCONVERTIBLE));
static_assert(convertibleWeekday(MAXCONVERTIBLE - 6) == SERIALWEEKDAY(MAXCONVERTIBLE - 6));

}  // namespace mirval16
