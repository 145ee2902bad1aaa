/*
 * test_values.h - the numbers that the tests share: the contract's, under
 * the short names the tests use (the values are mirval16.h's, never typed
 * again), and the ends of the integer types that edge cases reach for.
 * C and C++ alike, for the test programs of either.
 */
#ifndef MIRVAL16_TESTS_TEST_VALUES_H
#define MIRVAL16_TESTS_TEST_VALUES_H

#include <stdint.h>

#include "mirval16.h"

#define TEST_FIRSTSERIAL MIRVAL16_FIRSTSERIAL       /* 1, 1899-12-31 */
#define TEST_MAXSERIAL MIRVAL16_MAXSERIAL           /* 2958465, 9999-12-31 */
#define TEST_MAXCONVERTIBLE MIRVAL16_MAXCONVERTIBLE /* 9999999, 29279-01-23 */
#define TEST_INTERVALBYTES MIRVAL16_INTERVALBYTES   /* 32750 */

#if defined(__cplusplus)
#include <cstddef>
#include <limits>

namespace test_values {

inline constexpr std::int32_t FIRSTSERIAL = MIRVAL16_FIRSTSERIAL;
inline constexpr std::int32_t MAXSERIAL = MIRVAL16_MAXSERIAL;
inline constexpr std::int32_t MAXCONVERTIBLE = MIRVAL16_MAXCONVERTIBLE;
// The most bytes of an interval string that a string export reads.
inline constexpr std::size_t INTERVALBYTES = MIRVAL16_INTERVALBYTES;

inline constexpr std::int32_t INT32MIN = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t INT32MAX = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int16_t INT16MIN = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t INT16MAX = std::numeric_limits<std::int16_t>::max();

}  // namespace test_values
#endif

#endif
