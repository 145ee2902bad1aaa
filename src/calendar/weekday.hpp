// SERIALWEEKDAY: the weekday 1 = Sunday .. 7 = Saturday of any serial.
#pragma once

#include <cstdint>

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

}  // namespace mirval16
