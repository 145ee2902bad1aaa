// The interval names every host takes (hosts/interval_names.h): the
// library's strings read as the string exports read them, every text of
// their letters up to four bytes, and the long names as their strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "interval_names.h"
#include "literal_model.hpp"

namespace {

constexpr IntervalFunction FUNCTIONS[] = {INTERVAL_FOR_ADD, INTERVAL_FOR_DIFF, INTERVAL_FOR_PART};

std::int16_t nameCode(const std::string& text, IntervalFunction function) {
  return interval_code_of_name(text.data(), text.size(), function);
}

// Every text of up to four bytes over the letters of the library's strings
// in both cases, a space and two letters of none: the table reads each as the
// export's own front end does (the independent model of mirval16.h).
TEST(IntervalNames, LibraryStringsReadAsTheExportsRead) {
  const std::string alphabet = "yYqQmMdDwW xb";  // no long name is made of these
  std::string text;
  std::uint64_t checked = 0;
  const auto visit = [&](auto&& self, std::size_t depth) -> void {
    for (const IntervalFunction function : FUNCTIONS) {
      const bool leading = function == INTERVAL_FOR_ADD;
      ASSERT_EQ(nameCode(text, function), model::frontEndCode(text.c_str(), leading))
          << "'" << text << "' for function " << function;
      ++checked;
    }
    if (depth == 4) return;
    for (const char c : alphabet) {
      text.push_back(c);
      self(self, depth + 1);
      text.pop_back();
    }
  };
  visit(visit, 0);
  EXPECT_GT(checked, 3U * 28000U);
}

struct LongName {
  const char* text;
  const char* library;
  const char* why;
};

const LongName LONG_NAMES[] = {
    {"year", "yyyy", "the year, not y"},
    {"Years", "yyyy", "plural, either case"},
    {"quarter", "q", "quarter"},
    {"QUARTERS", "q", "plural in capitals"},
    {"month", "m", "month"},
    {"months", "m", "plural"},
    {"week", "ww", "the calendar week, not w"},
    {"weeks", "ww", "plural"},
    {"day", "d", "day"},
    {"days", "d", "plural"},
    {"weekday", "w", "weekday"},
    {"WeekDays", "w", "plural, mixed case"},
    {"dayofyear", "y", "the day of year"},
    {"daysofyear", "y", "plural, the longest name"},
};

// The table is the library's seven strings and the long names above, and
// nothing else: the hosts' tests try every name of the table, so this is
// the one list that says what each means.
TEST(IntervalNames, TheTableIsTheLibrarysStringsAndTheLongNames) {
  const std::string strings[] = {"yyyy", "q", "m", "ww", "d", "w", "y"};
  std::size_t count = 0;
  const IntervalName* table = interval_names(&count);
  ASSERT_EQ(count, std::size(strings) + std::size(LONG_NAMES));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = table[i].name;
    const bool isString = std::find(std::begin(strings), std::end(strings), name) != std::end(strings);
    const bool isLong = std::any_of(std::begin(LONG_NAMES), std::end(LONG_NAMES), [&](const LongName& row) {
      std::string folded = row.text;
      for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      return folded == name;
    });
    EXPECT_TRUE(isString || isLong) << name << " is in the table but means nothing listed here";
  }
}

TEST(IntervalNames, LongNamesAreTheirLibraryStrings) {
  for (const LongName& row : LONG_NAMES) {
    for (const IntervalFunction function : FUNCTIONS) {
      const std::string name = row.text;
      const std::int16_t code = nameCode(name, function);
      EXPECT_NE(code, IV_NONE) << row.text << ": " << row.why;
      EXPECT_EQ(code, nameCode(row.library, function)) << row.text << ": " << row.why;
      EXPECT_EQ(nameCode(name + "   ", function), code) << "trailing spaces of " << row.text;
      const std::int16_t leading = function == INTERVAL_FOR_ADD ? code : std::int16_t{IV_NONE};
      EXPECT_EQ(nameCode("  " + name, function), leading) << "leading spaces of " << row.text;
    }
  }
}

// What the reader takes for granted of the table: INTERVAL_LONGEST_NAME is
// the length of its longest name (a longer one would never be matched),
// and every name is in lower case (only the text is folded) and unique.
TEST(IntervalNames, TheTableKeepsTheReadersAssumptions) {
  std::size_t count = 0;
  const IntervalName* table = interval_names(&count);
  std::size_t again = 0;
  EXPECT_EQ(interval_names(&again), table) << "one table for the life of the program: hosts keep its names";
  EXPECT_EQ(again, count);
  std::size_t longest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = table[i].name;
    longest = std::max(longest, name.size());
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        << name;
    EXPECT_TRUE(interval_code_is_known(table[i].code)) << name;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(name, table[j].name);
    }
  }
  EXPECT_EQ(longest, std::size_t{INTERVAL_LONGEST_NAME});
}

struct Malformed {
  std::string text;
  const char* why;
};

TEST(IntervalNames, WhatNamesNoInterval) {
  const Malformed rows[] = {
      {"", "empty"},
      {"   ", "spaces only"},
      {"months2", "a long name with more after it"},
      {"month\t", "a tab is not trimmed, as in the export"},
      {std::string("m\0", 2), "a NUL inside: the export would read m, a host sees the whole text"},
      {std::string("m\0x", 3), "a NUL before more bytes"},
      {"m" + std::string(INTERVAL_TEXT_LIMIT - 1, ' '), "is m: exactly the bytes the export reads"},
      {"m" + std::string(INTERVAL_TEXT_LIMIT, ' '), "beyond what the export reads"},
      {"m" + std::string(INTERVAL_TEXT_LIMIT - 1, ' ') + "x", "the export reads m; a host sees the x"},
      {"mon", "no prefixes"},
      {"yy", "not a string of the library"},
      {"day of year", "no spaces inside"},
      {"mo\xC3\xB1th", "bytes beyond ASCII do not fold"},
  };
  for (const Malformed& row : rows) {
    for (const IntervalFunction function : FUNCTIONS) {
      const std::int16_t expected =
          row.text == "m" + std::string(INTERVAL_TEXT_LIMIT - 1, ' ') ? IV_MONTH : IV_NONE;
      EXPECT_EQ(nameCode(row.text, function), expected) << row.why;
    }
  }
  EXPECT_EQ(interval_code_of_name(nullptr, 0, INTERVAL_FOR_ADD), IV_NONE);
}

TEST(IntervalNames, KnownCodesAndTheirStrings) {
  for (std::int32_t code = -2; code <= 9; ++code) {
    const bool known = code >= IV_YEAR && code <= IV_QUARTER;
    EXPECT_EQ(interval_code_is_known(code), known) << code;
    const char* library = interval_library_string(code);
    EXPECT_EQ(library != nullptr, known) << code;
    if (library != nullptr) {
      EXPECT_EQ(model::frontEndCode(library, false), code) << library;
    }
  }
  EXPECT_FALSE(interval_code_is_known(INT32_MIN));
  EXPECT_FALSE(interval_code_is_known(INT32_MAX));
}

}  // namespace

namespace {

// The codes that a message lists name the intervals that the table gives
// those codes: "3 (day)" is the code of "day".
TEST(IntervalNames, CodesAcceptedNameTheirIntervals) {
  std::string list = INTERVAL_CODES_ACCEPTED;
  int listed = 0;
  for (std::int32_t code = IV_YEAR; code <= IV_QUARTER; ++code) {
    const std::string start = std::to_string(code) + " (";
    const std::size_t at = list.find(start);
    ASSERT_NE(at, std::string::npos) << code;
    const std::size_t end = list.find(')', at);
    std::string name = list.substr(at + start.size(), end - at - start.size());
    std::erase(name, ' ');  // "day of year" is the name dayofyear
    EXPECT_EQ(nameCode(name, INTERVAL_FOR_ADD), code) << name;
    ++listed;
  }
  EXPECT_EQ(listed, 7);
  EXPECT_EQ(list.find("0 ("), std::string::npos) << "0 is no interval";
}

}  // namespace
