// How every host quotes a user's text in a message (hosts/quote.h): each
// byte against a model written from the rule, every byte value and texts
// of every length around the cut, and the result always printable ASCII.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "quote.h"

namespace {

// The rule, byte by byte: printable ASCII as it is, a backslash doubled,
// any other byte as \xHH.
std::string modelOfByte(unsigned char byte) {
  if (byte == '\\') return "\\\\";
  if (byte >= 0x20 && byte <= 0x7E) return std::string(1, static_cast<char>(byte));
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

std::string model(const std::string& text) {
  std::string quoted;
  for (std::size_t i = 0; i < text.size() && i < 64; ++i) {
    quoted += modelOfByte(static_cast<unsigned char>(text[i]));
  }
  return text.size() > 64 ? quoted + "..." : quoted;
}

std::string quoteOf(const std::string& text) {
  char quote[QUOTE_SIZE];
  const std::size_t length = quote_text(text.data(), text.size(), quote);
  EXPECT_EQ(length, std::char_traits<char>::length(quote)) << "the length returned";
  return std::string(quote, length);
}

bool printableAscii(const std::string& text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

TEST(Quote, EveryByteValue) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(quoteOf(text), modelOfByte(static_cast<unsigned char>(byte))) << byte;
    // A byte alone and at the last place that is shown, and just past it.
    EXPECT_EQ(quoteOf(std::string(63, 'a') + text), model(std::string(63, 'a') + text)) << byte;
    EXPECT_EQ(quoteOf(std::string(64, 'a') + text), std::string(64, 'a') + "...") << byte;
  }
}

TEST(Quote, TextsOfEveryLengthAroundTheCut) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (std::size_t length = 0; length <= 200; ++length) {
    for (int round = 0; round < 20; ++round) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(anyByte(random));
      const std::string got = quoteOf(text);
      ASSERT_EQ(got, model(text)) << "length " << length;
      ASSERT_TRUE(printableAscii(got)) << got;
      ASSERT_LT(got.size(), QUOTE_SIZE);
    }
  }
  // The longest quote fills the buffer to its last byte: 64 escaped bytes,
  // the marker and the NUL.
  EXPECT_EQ(QUOTE_SIZE, 64U * 4U + 3U + 1U);
  EXPECT_EQ(quoteOf(std::string(65, '\x80')).size(), QUOTE_SIZE - 1);
}

struct Row {
  std::string text;
  const char* shown;
  const char* why;
};

TEST(Quote, WhatAUserSees) {
  const Row rows[] = {
      {"", "", "empty"},
      {"2000-01-3\xC3\xA9", "2000-01-3\\xC3\\xA9", "UTF-8, byte by byte"},
      {"\xFF", "\\xFF", "no UTF-8 at all"},
      {"\\x41", "\\\\x41", "a backslash is doubled: no escape is forged"},
      {"a'b \"c\"", "a'b \"c\"", "quote marks are printable"},
      {std::string("m\0x", 3), "m\\x00x", "a NUL inside"},
      {"\x1B[2J", "\\x1B[2J", "no terminal escape gets through"},
      {"\t\r\n", "\\x09\\x0D\\x0A", "white space other than the space"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(quoteOf(row.text), row.shown) << row.why;
  }
  char quote[QUOTE_SIZE];
  EXPECT_EQ(quote_text(nullptr, 10, quote), 0U) << "a null text";
  EXPECT_STREQ(quote, "");
}

}  // namespace
