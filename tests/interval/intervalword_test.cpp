// INTERVALCODE on the word of a trimmed string, against a plain comparison
// with each literal: every word made of the bytes that matter, and a large
// random sample of all words, so that however the match is compiled or
// rewritten for speed, no other word than a literal's gives a code.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "failures.hpp"
#include "interval/intervalcode.hpp"

namespace {

using testing_support::Failures;
using mirval16::intervalword::literal;
using mirval16::intervalword::SPACES;

// The literals compared one by one, as the rule states them.
std::int16_t plainCode(std::uint32_t word) {
  const std::uint32_t folded = word | SPACES;
  if (folded == literal("D")) return IV_DAY;
  if (folded == literal("M")) return IV_MONTH;
  if (folded == literal("YYYY")) return IV_YEAR;
  if (folded == literal("W")) return IV_WEEKDAY;
  if (folded == literal("Y")) return IV_DAYOFYEAR;
  if (folded == literal("WW")) return IV_WEEK;
  if (folded == literal("Q")) return IV_QUARTER;
  return IV_NONE;
}

TEST(IntervalWord, EveryWordOfTheBytesThatMatterAndARandomSampleGiveTheLiteralsCode) {
  // The letters in both cases, the space, NUL, the bytes one bit away from
  // a letter, and bytes with the high bit set.
  const std::string bytes = std::string("DdMmWwYyQq \0", 12) + "EeLlVvXxPp\x01\x7F\x80\xC4\xE4\xFF";
  Failures failures;
  const auto check = [&](std::uint32_t word) {
    failures.check(mirval16::INTERVALCODE(word), plainCode(word), [&] { return "word " + std::to_string(word); });
  };
  for (const char a : bytes) {
    for (const char b : bytes) {
      for (const char c : bytes) {
        for (const char d : bytes) {
          check(std::uint32_t{static_cast<unsigned char>(a)} | std::uint32_t{static_cast<unsigned char>(b)} << 8 |
                std::uint32_t{static_cast<unsigned char>(c)} << 16 |
                std::uint32_t{static_cast<unsigned char>(d)} << 24);
        }
      }
    }
  }
  std::mt19937 random(20261222);
  for (int i = 0; i < 20'000'000 && failures.more(); ++i) {
    check(static_cast<std::uint32_t>(random()));
  }
}

}  // namespace
