// Buffered standard output and line-by-line standard input, each through
// one fixed buffer: nothing is allocated per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "text.hpp"

namespace tool {

class Output {
 public:
  explicit Output(std::FILE* stream) noexcept : stream_(stream) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void character(char c) noexcept;
  void text(std::string_view text) noexcept;
  void integer(std::int64_t value) noexcept;

  void flush() noexcept;
  // After flush(): whether everything has reached the stream, and if not,
  // the errno of the first write that failed.  After a failure nothing
  // more is written.
  bool ok() const noexcept { return !failed_; }
  int error() const noexcept { return error_; }

 private:
  // Longest item written at once: a sign and 19 digits of an int64.
  static constexpr std::size_t MAXITEM = 20;
  static constexpr std::size_t SIZE = std::size_t{1} << 16;
  static_assert(SIZE > MAXITEM);

  void room(std::size_t count) noexcept {
    if (SIZE - used_ < count) {
      flush();
    }
  }

  std::FILE* stream_;
  std::size_t used_ = 0;
  bool failed_ = false;
  int error_ = 0;
  char buffer_[SIZE];
};

// Standard input, one line at a time.  It asks the system only for what is
// there and flushes the output before it waits for more, so an answer to a
// line typed at a terminal appears at once while piped input is read in
// large blocks.
class Lines {
 public:
  enum class Status { line, tooLong, end, error };

  explicit Lines(Output& output) noexcept : output_(output) {}
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  // The next line without its line end (LF or CR LF); the white space
  // around it is left for the reader of the operand.  A UTF-8 byte order
  // mark (EF BB BF) at the start of the input is skipped.  A line of more
  // than MAXLINE bytes gives tooLong and is skipped whole; the last line
  // counts even without a line end.
  Status next(std::string_view& line) noexcept;
  // The errno of a failed read.
  int error() const noexcept { return error_; }

 private:
  // A whole line with its line end, CR LF, fits.
  static constexpr std::size_t LINEEND = 2;
  static constexpr std::size_t SIZE = MAXLINE + LINEEND;

  bool fill() noexcept;

  Output& output_;
  std::size_t begin_ = 0;  // [0, end_]
  std::size_t end_ = 0;    // [begin_, SIZE]
  bool atEnd_ = false;
  bool skipping_ = false;  // inside a line longer than the buffer
  bool first_ = true;      // no line returned yet
  int error_ = 0;
  char buffer_[SIZE];
};

}  // namespace tool
