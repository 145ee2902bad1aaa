// LNGDATEADD2 and LNGDATEDIFF2 for every serial of the range with every
// interval code, against the literal model: the sums for a set of numbers
// in both directions, and the counts over long spans, to the mirror image
// of each serial and to a partner drawn at random.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "failures.hpp"
#include "literal_model.hpp"

namespace {

using testing_support::Failures;

constexpr std::int32_t MAXSERIAL = 2958465;

// Every code 1 .. 7, and IV_NONE and one beyond as the codes that give 0.
constexpr std::int16_t FIRSTCODE = IV_NONE;
constexpr std::int16_t LASTCODE = IV_QUARTER + 1;

// One step either way; a move across a year boundary and most of a
// century back; and a move that leaves the range from most serials.
constexpr std::int32_t NUMBERS[] = {1, -1, 13, -1234, 8000};

TEST(EveryCode, EverySerialAddsEveryIntervalAsTheLiteralModelDoes) {
  Failures failures;
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    for (std::int16_t code = FIRSTCODE; code <= LASTCODE; ++code) {
      for (const std::int32_t number : NUMBERS) {
        failures.check(LNGDATEADD2(code, number, serial), model::LNGDATEADD2(code, number, serial), [&] {
          return "code " + std::to_string(code) + " number " + std::to_string(number) + " serial " +
                 std::to_string(serial);
        });
      }
    }
  }
}

TEST(EveryCode, EverySerialCountsEveryIntervalAsTheLiteralModelDoes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> anySerial(1, MAXSERIAL);
  Failures failures;
  for (std::int32_t serial = 1; serial <= MAXSERIAL && failures.more(); ++serial) {
    const std::int32_t partners[] = {MAXSERIAL + 1 - serial, anySerial(random)};
    for (std::int16_t code = FIRSTCODE; code <= LASTCODE; ++code) {
      for (const std::int32_t partner : partners) {
        failures.check(LNGDATEDIFF2(code, serial, partner), model::LNGDATEDIFF2(code, serial, partner), [&] {
          return "code " + std::to_string(code) + " from " + std::to_string(serial) + " to " +
                 std::to_string(partner);
        });
      }
    }
  }
}

}  // namespace
