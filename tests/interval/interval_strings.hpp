// The one table of interval strings and the codes that the front end gives
// them: intervalcode_test.cpp checks each row against the literal model and
// through every export; the tests of LNGDATEADD, LNGDATEDIFF and
// LNGDATEPART run each row's string over their own cases against the code
// twin given the row's code.
#pragma once

#include <cstdint>

#include "mirval16.h"

namespace interval_strings {

// Each row pairs one spelling with the code it must act as, so a test can call a string export
// with text and its code twin with add or other and expect equal results. The two codes differ
// only in rows with leading spaces, where other is IV_NONE. A new row is picked up by each loop
// over ROWS and needs both codes set by that rule.
struct Row {
  // Passed on as a zero-terminated string, so a zero byte inside a literal would end the text
  // early.
  const char* text;
  // For "  WW " this is IV_WEEK, as the spaces on both sides go, while other is IV_NONE because
  // the leading ones stay.
  std::int16_t add;    // the code LNGDATEADD sees (leading and trailing spaces trimmed)
  std::int16_t other;  // the code LNGDATEDIFF and LNGDATEPART see (trailing spaces only)
  const char* why;
};

// The rows move from exact spellings through wrong lengths, blanks, trailing and leading spaces to
// bytes that must not be taken for a space or a letter. Some of the high bytes catch code that
// drops the top bit: 0xC4 would become 0x44, a capital D, and 0xA0 would become 0x20, a space. A
// hex escape swallows every hex digit after it, so a row that needs a letter from A to F right
// after one must split the literal in two. Being inline, the table is one object however many
// tests include it. The order carries no meaning, since the loops visit every row and none stops
// at a match.
inline constexpr Row ROWS[] = {
    {"YYYY", IV_YEAR, IV_YEAR, "the year"},
    {"yyyy", IV_YEAR, IV_YEAR, "small letters fold to capitals"},
    {"Yyyy", IV_YEAR, IV_YEAR, "mixed case"},
    {"yYyY", IV_YEAR, IV_YEAR, "mixed case the other way"},
    {"M", IV_MONTH, IV_MONTH, "the month"},
    {"m", IV_MONTH, IV_MONTH, "in small letters"},
    {"D", IV_DAY, IV_DAY, "the day"},
    {"d", IV_DAY, IV_DAY, "in small letters"},
    {"W", IV_WEEKDAY, IV_WEEKDAY, "the weekday"},
    {"w", IV_WEEKDAY, IV_WEEKDAY, "in small letters"},
    {"Y", IV_DAYOFYEAR, IV_DAYOFYEAR, "the day of year"},
    {"y", IV_DAYOFYEAR, IV_DAYOFYEAR, "in small letters"},
    {"WW", IV_WEEK, IV_WEEK, "the week"},
    {"ww", IV_WEEK, IV_WEEK, "in small letters"},
    {"wW", IV_WEEK, IV_WEEK, "mixed case"},
    {"Q", IV_QUARTER, IV_QUARTER, "the quarter"},
    {"q", IV_QUARTER, IV_QUARTER, "in small letters"},
    {"YY", IV_NONE, IV_NONE, "two Y: no abbreviation matches"},
    {"YYY", IV_NONE, IV_NONE, "three Y"},
    {"yyy", IV_NONE, IV_NONE, "three y"},
    {"YYYYY", IV_NONE, IV_NONE, "five Y: no longer string matches"},
    {"DD", IV_NONE, IV_NONE, "two D"},
    {"dd", IV_NONE, IV_NONE, "two d"},
    {"MM", IV_NONE, IV_NONE, "two M"},
    {"WWW", IV_NONE, IV_NONE, "three W"},
    {"QQ", IV_NONE, IV_NONE, "two Q"},
    {"x", IV_NONE, IV_NONE, "a letter of no interval"},
    {"", IV_NONE, IV_NONE, "the empty string"},
    {" ", IV_NONE, IV_NONE, "one space"},
    {"   ", IV_NONE, IV_NONE, "three spaces"},
    {"     ", IV_NONE, IV_NONE, "spaces only"},
    {"D ", IV_DAY, IV_DAY, "a trailing space is trimmed by all three"},
    {"D  ", IV_DAY, IV_DAY, "two trailing spaces"},
    {"D     ", IV_DAY, IV_DAY, "trailing spaces"},
    {"M   ", IV_MONTH, IV_MONTH, "trailing spaces after a month"},
    {"W  ", IV_WEEKDAY, IV_WEEKDAY, "after a weekday"},
    {"y   ", IV_DAYOFYEAR, IV_DAYOFYEAR, "after a day of year"},
    {"q ", IV_QUARTER, IV_QUARTER, "after a quarter"},
    {"Q ", IV_QUARTER, IV_QUARTER, "after a capital Q"},
    {"WW   ", IV_WEEK, IV_WEEK, "after a week"},
    {"YyYy ", IV_YEAR, IV_YEAR, "after a year in mixed case"},
    {"yyyy    ", IV_YEAR, IV_YEAR, "trailing spaces after the longest literal"},
    {" D", IV_DAY, IV_NONE, "a leading space: only LNGDATEADD trims it"},
    {" d ", IV_DAY, IV_NONE, "a space on each side"},
    {"    D   ", IV_DAY, IV_NONE, "spaces on both sides"},
    {"  M", IV_MONTH, IV_NONE, "leading spaces before a month"},
    {"   w", IV_WEEKDAY, IV_NONE, "before a weekday"},
    {" Y", IV_DAYOFYEAR, IV_NONE, "before a day of year"},
    {" q", IV_QUARTER, IV_NONE, "before a quarter"},
    {" ww", IV_WEEK, IV_NONE, "before a week"},
    {"  ww", IV_WEEK, IV_NONE, "leading spaces before a longer literal"},
    {"  WW ", IV_WEEK, IV_NONE, "a week between spaces"},
    {" YYYY  ", IV_YEAR, IV_NONE, "the longest literal between spaces"},
    {"D\t", IV_NONE, IV_NONE, "a tab is no space"},
    {"\tD", IV_NONE, IV_NONE, "nor before the letter"},
    {"\tq", IV_NONE, IV_NONE, "nor before a quarter"},
    {"q\n", IV_NONE, IV_NONE, "nor is a line feed"},
    {"D\r\n", IV_NONE, IV_NONE, "nor a carriage return and line feed"},
    {"W W", IV_NONE, IV_NONE, "a space inside stays"},
    {"D    x", IV_NONE, IV_NONE, "a byte after trailing spaces"},
    {"\xC4", IV_NONE, IV_NONE, "a byte above 127"},
    {"D\xA0", IV_NONE, IV_NONE, "a no-break space of Latin-1 is no space"},
    {"\xE4\xE4\xE4\xE4", IV_NONE, IV_NONE, "four bytes above 127"},
    {"\x84", IV_NONE, IV_NONE, "a byte whose low 7 bits are a small letter d"},
    {"\x64", IV_DAY, IV_DAY, "the small letter d itself"},
    {"$", IV_NONE, IV_NONE, "punctuation"},
    {"1", IV_NONE, IV_NONE, "a digit"},
    {"+D", IV_NONE, IV_NONE, "a sign"},
};

}  // namespace interval_strings
