// Fuzz target: the tool's reading of standard input (tools/mirval16:
// Lines, and the operand readers that each line goes to), on arbitrary
// bytes given to it as its standard input.
//
// Input: the bytes as they are; or, when the first byte has its top bit
// set, the bytes after it repeated to 32768 + (first byte & 0x7F) * 512
// bytes, up to 97792, so that short inputs reach lines longer than the
// 65536 bytes a line holds.
//
// The laws, for every input:
//   - the reader gives lines or too-long lines until the end, never an
//     error, and no line longer than MAXLINE;
//   - they are the lines of an independent split of the bytes: at each LF,
//     a CR before the LF dropped, the last line counted without a line
//     end, a line of more than MAXLINE bytes too long, a UTF-8 byte order
//     mark dropped from the first line only;
//   - each line's fields (fieldsOf, for two and three operands) are those
//     of an independent split at runs of white space;
//   - each line, white space trimmed, is one date or one refusal, and a
//     date (a number) that is accepted is the library's: a date text has
//     the serial that date_text_read gives and that LONGTODATE turns back
//     into the same text, a serial is the integer written, and a number
//     the integer written.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "date_text.h"
#include "fields.hpp"
#include "io.hpp"
#include "law.hpp"
#include "mirval16.h"
#include "operands.hpp"
#include "text.hpp"

namespace {

constexpr std::size_t REPEAT_LEAST = 32768;  // bytes of a repeated input at the least
constexpr std::size_t REPEAT_UNIT = 512;     // and more per step of the repeat count
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// What the reader should give: each line, or nullopt-like for too long.
struct Expected {
  bool tooLong;
  std::string_view line;
};

std::vector<Expected> split(std::string_view input) {
  std::vector<Expected> lines;
  std::size_t begin = 0;
  while (begin < input.size()) {
    const std::size_t end = input.find('\n', begin);
    std::string_view line = input.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    const bool tooLong = line.size() > tool::MAXLINE;
    if (!tooLong && lines.empty() && line.starts_with(BYTE_ORDER_MARK)) {
      line.remove_prefix(BYTE_ORDER_MARK.size());
    }
    lines.push_back({tooLong, tooLong ? std::string_view() : line});
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return lines;
}

// The standard input of the reader: a file in memory, refilled per input.
int standardInput() {
  static const int fd = [] {
    const int created = memfd_create("lines_fuzz", 0);
    LAW(created >= 0 && dup2(created, 0) == 0, "no file in memory for standard input");
    return created;
  }();
  return fd;
}

// The fields of a line split at runs of white space, one byte at a time.
std::vector<std::string_view> fieldsByHand(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && tool::isWhiteSpace(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !tool::isWhiteSpace(line[at])) ++at;
    if (at > begin) fields.push_back(line.substr(begin, at - begin));
  }
  return fields;
}

void checkFields(std::string_view line) {
  const std::vector<std::string_view> want = fieldsByHand(line);
  for (const std::size_t count : {std::size_t{2}, std::size_t{3}}) {
    std::string_view fields[3];
    const std::size_t found = tool::fieldsOf(line, count, fields);
    LAW(found == want.size(), "%zu fields of a line of %zu bytes, expected %zu", found, line.size(),
        want.size());
    for (std::size_t k = 0; k < std::min(count, found); ++k) {
      LAW(fields[k].data() == want[k].data() && fields[k].size() == want[k].size(),
          "field %zu of a line of %zu bytes at %td, %zu bytes; expected at %td, %zu bytes", k,
          line.size(), fields[k].data() - line.data(), fields[k].size(), want[k].data() - line.data(),
          want[k].size());
    }
  }
}

void checkOperand(std::string_view line) {
  const std::string_view text = tool::trimmed(line);
  const tool::Serial date = tool::readDate(text);
  if (date.fault == tool::Fault::none) {
    LAW(date.value >= MIRVAL16_FIRSTSERIAL && date.value <= MIRVAL16_MAXCONVERTIBLE,
        "'%.40s' read as serial %d", std::string(text).c_str(), date.value);
    std::int32_t fromText = 0;
    std::int64_t integer = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, integer);
    if (date_text_read(text.data(), text.size(), &fromText) == DATE_TEXT_DATE) {
      char written[DATE_TEXT_SIZE];
      LAW(fromText == date.value &&
              std::string_view(written, date_text_write(date.value, written)) == text,
          "'%.40s' read as serial %d, the date text's is %d", std::string(text).c_str(), date.value,
          fromText);
    } else if (error == std::errc() && end == last) {
      LAW(integer == date.value, "'%.40s' read as serial %d", std::string(text).c_str(), date.value);
    } else {
      LAW(text.size() == 5 && (text[0] | 0x20) == 't', "'%.40s' read as a date: no date, serial or today",
          std::string(text).c_str());
    }
  }
  const tool::Number number = tool::readNumber(text);
  if (number.fault == tool::Fault::none) {
    std::int64_t integer = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, integer);
    LAW(error == std::errc() && end == last && integer == number.value,
        "'%.40s' read as the number %d", std::string(text).c_str(), number.value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 0x80U) != 0) {
    const std::size_t length = REPEAT_LEAST + (data[0] & 0x7FU) * REPEAT_UNIT;  // [32768, 97792]
    const std::string pattern = input.substr(1);
    input.clear();
    while (!pattern.empty() && input.size() < length) input += pattern;
    input.resize(std::min(input.size(), length));
  }
  const int fd = standardInput();
  LAW(ftruncate(fd, 0) == 0 && pwrite(fd, input.data(), input.size(), 0) ==
                                    static_cast<ssize_t>(input.size()) &&
          lseek(0, 0, SEEK_SET) == 0,
      "standard input not refilled");

  static std::FILE* const nowhere = std::fopen("/dev/null", "w");
  static tool::Output out(nowhere);
  tool::Lines lines(out);
  const std::vector<Expected> expected = split(input);
  std::size_t count = 0;
  std::string_view line;
  for (;;) {
    const tool::Lines::Status got = lines.next(line);
    LAW(got != tool::Lines::Status::error, "a read error: %d", lines.error());
    if (got == tool::Lines::Status::end) break;
    LAW(count < expected.size(), "line %zu of %zu", count + 1, expected.size());
    const Expected& want = expected[count++];
    LAW((got == tool::Lines::Status::tooLong) == want.tooLong, "line %zu: too long %d, expected %d",
        count, got == tool::Lines::Status::tooLong, want.tooLong);
    if (got == tool::Lines::Status::line) {
      LAW(line == want.line, "line %zu: %zu bytes, expected %zu", count, line.size(), want.line.size());
      checkFields(line);
      checkOperand(line);
    }
  }
  LAW(count == expected.size(), "%zu lines, expected %zu", count, expected.size());
  return 0;
}
