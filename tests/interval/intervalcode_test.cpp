// Interval strings: INTERVALCODE, the front end shared by LNGDATEADD,
// LNGDATEDIFF and LNGDATEPART, and the 32750-byte window, also with an
// unreadable page right after the string.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "failures.hpp"
#include "interval/frontend.hpp"
#include "interval/intervalcode.hpp"
#include "interval_strings.hpp"
#include "literal_model.hpp"

namespace {

using mirval16::Trim;
using testing_support::Failures;

constexpr std::size_t WINDOW = MIRVAL16_INTERVALBYTES;

// What each export answers for a string, told apart by probes on which the
// codes differ: 2000-12-31 has seven different parts, and the moves and
// counts below differ between the families.
void expectExportsSee(const char* text, std::int16_t addCode, std::int16_t otherCode) {
  EXPECT_EQ(LNGDATEPART(text, 36891), LNGDATEPART2(otherCode, 36891));
  EXPECT_EQ(LNGDATEDIFF(text, 36526, 36891), LNGDATEDIFF2(otherCode, 36526, 36891));
  EXPECT_EQ(LNGDATEDIFF(text, 44926, 44934), LNGDATEDIFF2(otherCode, 44926, 44934));
  EXPECT_EQ(LNGDATEADD(text, 1, 36556), LNGDATEADD2(addCode, 1, 36556));
  EXPECT_EQ(LNGDATEADD(text, 10, 36526), LNGDATEADD2(addCode, 10, 36526));
}

void expectCodes(const char* text, std::int16_t addCode, std::int16_t otherCode) {
  EXPECT_EQ(mirval16::intervalCodeOf(text, Trim::LEADINGANDTRAILING), addCode);
  EXPECT_EQ(mirval16::intervalCodeOf(text, Trim::TRAILING), otherCode);
  EXPECT_EQ(model::frontEndCode(text, true), addCode);
  EXPECT_EQ(model::frontEndCode(text, false), otherCode);
  expectExportsSee(text, addCode, otherCode);
}

TEST(IntervalString, EachRowGivesItsCodeInEveryExport) {
  for (const interval_strings::Row& row : interval_strings::ROWS) {
    SCOPED_TRACE(row.why);
    expectCodes(row.text, row.add, row.other);
  }
}

TEST(IntervalString, ANullPointerNamesNoInterval) {
  EXPECT_EQ(mirval16::intervalCodeOf(nullptr, Trim::LEADINGANDTRAILING), IV_NONE);
  EXPECT_EQ(mirval16::intervalCodeOf(nullptr, Trim::TRAILING), IV_NONE);
  EXPECT_EQ(LNGDATEADD(nullptr, 1, 36526), 0);
  EXPECT_EQ(LNGDATEDIFF(nullptr, 36526, 36891), 0);
  EXPECT_EQ(LNGDATEPART(nullptr, 36891), 0);
}

TEST(IntervalString, AnUnrecognisedStringGivesZeroWhateverTheNumberAndSerial) {
  for (const char* text : {"", "   ", "x", "DAY"}) {
    for (const std::int32_t number : {0, 1, -1, 1000}) {
      for (const std::int32_t serial : {1, 36526, 2958465}) {
        EXPECT_EQ(LNGDATEADD(text, number, serial), 0) << '"' << text << '"';
        EXPECT_EQ(LNGDATEDIFF(text, serial, serial + number), 0) << '"' << text << '"';
        EXPECT_EQ(LNGDATEPART(text, serial), 0) << '"' << text << '"';
      }
    }
  }
}

TEST(IntervalString, IntervalCodeMatchesEachLiteralWholeInEitherCase) {
  using mirval16::INTERVALCODE;
  using mirval16::intervalword::codeOf;
  EXPECT_EQ(codeOf("D", 1), IV_DAY);
  EXPECT_EQ(codeOf("m", 1), IV_MONTH);
  EXPECT_EQ(codeOf("yYYy", 4), IV_YEAR);
  EXPECT_EQ(codeOf("w", 1), IV_WEEKDAY);
  EXPECT_EQ(codeOf("Y", 1), IV_DAYOFYEAR);
  EXPECT_EQ(codeOf("Ww", 2), IV_WEEK);
  EXPECT_EQ(codeOf("Q", 1), IV_QUARTER);
  EXPECT_EQ(codeOf("", 0), IV_NONE);
  EXPECT_EQ(codeOf("QW", 2), IV_NONE);
  EXPECT_EQ(INTERVALCODE(mirval16::intervalword::SPACES), IV_NONE) << "the empty string's word";
}

// The string a word of INTERVALCODE stands for: its bytes, the first in the
// lowest byte, without the spaces that pad it.  A NUL byte reads as a space
// (setting the case bit makes it one); the front end never puts one into a
// word, since the string ends there.
std::string textOfWord(std::uint32_t word) {
  char bytes[mirval16::LONGESTINTERVAL];
  std::size_t length = 0;  // [0, LONGESTINTERVAL]: up to the last byte that is no space
  for (std::size_t i = 0; i < mirval16::LONGESTINTERVAL; ++i) {
    const auto byte = static_cast<char>(word >> (mirval16::intervalword::BITSPERBYTE * i) & 0xFFu);
    bytes[i] = byte == '\0' ? ' ' : byte;
    if (bytes[i] != ' ') length = i + 1;
  }
  return std::string(bytes, length);
}

// INTERVALCODE on every word made of the bytes that matter, and on a large
// random sample of all words, against the literal model's comparison of
// the string the word stands for with each literal: however the packing,
// the case folding or the match is written or compiled, no word but a
// literal's gives a code.
TEST(IntervalString, EveryWordOfTheBytesThatMatterAndARandomSampleGiveTheModelsCode) {
  // The letters of the literals in both cases, the space and NUL; and then
  // the bytes one bit away from a letter, and bytes with the high bit set.
  const std::string inLiterals = std::string("DdMmWwYyQq \0", 12);
  const std::string bytes = inLiterals + "EeLlVvXxPp\x01\x7F\x80\xC4\xE4\xFF";
  // A word with a byte that is neither a letter of a literal nor padding
  // stands for no literal: the model is asked about the others only (the
  // random words nearly all have such a byte).
  const auto modelCode = [&](std::uint32_t word) {
    for (std::size_t i = 0; i < mirval16::LONGESTINTERVAL; ++i) {
      const auto byte = static_cast<char>(word >> (mirval16::intervalword::BITSPERBYTE * i) & 0xFFu);
      if (inLiterals.find(byte) == std::string::npos) return std::int16_t{IV_NONE};
    }
    return model::INTERVALCODE(textOfWord(word));
  };
  Failures failures;
  const auto check = [&](std::uint32_t word) {
    failures.check(mirval16::INTERVALCODE(word), modelCode(word),
                   [&] { return "word " + std::to_string(word) + " \"" + textOfWord(word) + "\""; });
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

// Every string of one or two bytes, and every string of three or four bytes
// over an alphabet of the bytes that matter, with and without spaces
// around: the fast front end against the literal one, for both trims.
TEST(IntervalString, EveryShortStringAgreesWithTheLiteralFrontEnd) {
  Failures failures;
  const auto check = [&](const std::string& text) {
    for (const bool leading : {true, false}) {
      const Trim trim = leading ? Trim::LEADINGANDTRAILING : Trim::TRAILING;
      failures.check(mirval16::intervalCodeOf(text.c_str(), trim), model::frontEndCode(text.c_str(), leading),
                     [&] { return "\"" + text + "\" leading " + std::to_string(leading); });
    }
  };
  for (int a = 1; a <= 255 && failures.more(); ++a) {
    check(std::string(1, static_cast<char>(a)));
    for (int b = 1; b <= 255; ++b) check({static_cast<char>(a), static_cast<char>(b)});
  }
  const std::string alphabet = std::string("dDmMwWyYqQ \tx0") + "\xC4\x84\xA0";
  for (const char a : alphabet) {
    for (const char b : alphabet) {
      for (const char c : alphabet) {
        const std::string three{a, b, c};
        check(three);
        for (const char d : alphabet) {
          const std::string four = three + d;
          check(four);
          check(" " + four);
          check(four + "  ");
          check("  " + four + " ");
        }
      }
    }
  }
}

// Only the first 32750 bytes are read.
TEST(IntervalString, OnlyTheFirst32750BytesFormTheString) {
  struct Long {
    std::string text;
    std::int16_t add;
    std::int16_t other;
    const char* why;
  };
  const Long LONG[] = {
      {"D" + std::string(40000, ' '), IV_DAY, IV_DAY, "\"D\" and 40000 spaces: the spaces read are trimmed"},
      {std::string(WINDOW, ' ') + "D", IV_NONE, IV_NONE, "32750 spaces and \"D\": the letter is not read"},
      {std::string(WINDOW - 1, ' ') + "D", IV_DAY, IV_NONE, "32749 spaces and \"D\", the last byte read"},
      {"D" + std::string(WINDOW - 1, ' ') + "x", IV_DAY, IV_DAY, "a byte beyond the window is not read"},
      {"D" + std::string(WINDOW - 2, ' ') + "x", IV_NONE, IV_NONE, "a byte that is the last one read"},
      {std::string(WINDOW - 2, ' ') + "ww", IV_WEEK, IV_NONE, "leading spaces up to a literal ending the window"},
      {std::string(WINDOW - 3, ' ') + "yyyy", IV_NONE, IV_NONE, "a literal cut short by the window: \"YYY\""},
  };
  for (const Long& l : LONG) {
    SCOPED_TRACE(l.why);
    expectCodes(l.text.c_str(), l.add, l.other);
  }
}

#if defined(__unix__)
// Strings that end right before a page that cannot be read: a read beyond
// the string, or beyond the window when no NUL ends it, faults.
class GuardedBytes {
 public:
  explicit GuardedBytes(std::size_t size) {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    readable_ = (size + page_ - 1) / page_ * page_;
    void* base = mmap(nullptr, readable_ + page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return;
    base_ = static_cast<char*>(base);
    if (mprotect(base_ + readable_, page_, PROT_NONE) != 0) return;
    ok_ = true;
  }
  ~GuardedBytes() {
    if (base_ != nullptr) munmap(base_, readable_ + page_);
  }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  bool ok() const { return ok_; }

  // Places the bytes so that the last one lies right before the guard, and
  // makes them read-only, as the caller's string is to the library.
  const char* place(const std::string& bytes) {
    char* start = base_ + readable_ - bytes.size();
    mprotect(base_, readable_, PROT_READ | PROT_WRITE);
    std::memcpy(start, bytes.data(), bytes.size());
    mprotect(base_, readable_, PROT_READ);
    return start;
  }

 private:
  std::size_t page_ = 0;
  std::size_t readable_ = 0;
  char* base_ = nullptr;
  bool ok_ = false;
};

TEST(IntervalString, NothingIsReadBeyondTheNulByteOrTheWindow) {
  GuardedBytes guarded(WINDOW + 64);
  ASSERT_TRUE(guarded.ok());
  struct Placed {
    std::string bytes;  // placed without a NUL of their own unless they hold one
    std::int16_t add;
    std::int16_t other;
    const char* why;
  };
  const Placed PLACED[] = {
      {std::string("d\0", 2), IV_DAY, IV_DAY, "a NUL as the last readable byte"},
      {std::string("  ww\0", 5), IV_WEEK, IV_NONE, "leading spaces and a NUL at the end"},
      {std::string("yyyy\0", 5), IV_YEAR, IV_YEAR, "the longest literal and its NUL"},
      {std::string("\0", 1), IV_NONE, IV_NONE, "the empty string"},
      {"D" + std::string(WINDOW - 1, ' '), IV_DAY, IV_DAY, "32750 bytes and no NUL"},
      {std::string(WINDOW, ' '), IV_NONE, IV_NONE, "32750 spaces and no NUL"},
      {std::string(WINDOW - 1, ' ') + "q", IV_QUARTER, IV_NONE, "the letter as the 32750th byte, no NUL"},
      {std::string(WINDOW - 4, ' ') + "YYYY", IV_YEAR, IV_NONE, "a literal ending the window, no NUL"},
  };
  for (const Placed& p : PLACED) {
    SCOPED_TRACE(p.why);
    expectCodes(guarded.place(p.bytes), p.add, p.other);
  }
}
#endif

}  // namespace
