#include "io.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tool {

namespace {

constexpr int DECIMAL = 10;

// The digits of value, written backwards from end; returns the first.
char* digitsBefore(char* end, std::uint64_t value, std::size_t minimum) noexcept {
  char* first = end;
  std::size_t count = 0;
  do {
    *--first = static_cast<char>('0' + value % DECIMAL);
    value /= DECIMAL;
    ++count;
  } while (value != 0 || count < minimum);
  return first;
}

// The UTF-8 encoding of U+FEFF, which some programs write at the start of
// a text file.
constexpr std::string_view BYTEORDERMARK = "\xEF\xBB\xBF";

// Reads what standard input has, up to count bytes: > 0 bytes read, 0 at
// the end, < 0 on an error (in errno).
long readInput(char* into, std::size_t count) noexcept {
  for (;;) {
#if defined(_WIN32)
    const long got = _read(0, into, static_cast<unsigned>(count));
#else
    const long got = static_cast<long>(::read(0, into, count));
#endif
    // EINTR only under a signal handler that does not restart reads, which
    // the tool never installs (a system that interrupts reads otherwise).
    if (got >= 0 || errno != EINTR) {  // LCOV_EXCL_BR_LINE no such handler here
      return got;
    }
  }
}

}  // namespace

void Output::character(char c) noexcept {
  room(1);
  buffer_[used_++] = c;
}

void Output::text(std::string_view text) noexcept {
  while (!text.empty()) {
    room(1);
    const std::size_t count = std::min(text.size(), SIZE - used_);  // [1, SIZE]
    std::memcpy(buffer_ + used_, text.data(), count);
    used_ += count;
    text.remove_prefix(count);
  }
}

void Output::integer(std::int64_t value) noexcept {
  room(MAXITEM);
  char digits[MAXITEM];
  char* const end = digits + MAXITEM;
  // The magnitude of INT64_MIN does not fit int64: negate in uint64.
  const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
  char* first = digitsBefore(end, magnitude, 1);
  if (value < 0) {
    *--first = '-';
  }
  const auto count = static_cast<std::size_t>(end - first);
  std::memcpy(buffer_ + used_, first, count);
  used_ += count;
}

void Output::flush() noexcept {
  if (used_ != 0 && !failed_) {
    errno = 0;
    failed_ = std::fwrite(buffer_, 1, used_, stream_) != used_;
    error_ = errno;
  }
  used_ = 0;
  if (!failed_) {
    errno = 0;
    failed_ = std::fflush(stream_) != 0;
    error_ = errno;
  }
  if (failed_ && error_ == 0) {  // LCOV_EXCL_BR_LINE a C library whose failed write sets no errno
    error_ = EIO;  // LCOV_EXCL_LINE a stream that failed without saying why
  }
}

bool Lines::fill() noexcept {
  if (begin_ != 0) {
    std::memmove(buffer_, buffer_ + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  output_.flush();
  std::fflush(stderr);
  const long got = readInput(buffer_ + end_, SIZE - end_);
  if (got < 0) {
    error_ = errno;
    return false;
  }
  if (got == 0) {
    atEnd_ = true;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

Lines::Status Lines::next(std::string_view& line) noexcept {
  for (;;) {
    const char* const start = buffer_ + begin_;
    const auto* const lineEnd = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (lineEnd != nullptr || (atEnd_ && begin_ != end_)) {
      const std::size_t length =
          lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : end_ - begin_;
      begin_ += length + (lineEnd != nullptr ? 1 : 0);
      const bool first = first_;
      first_ = false;
      if (skipping_) {
        skipping_ = false;
        return Status::tooLong;
      }
      std::string_view found(start, length);  // [0, SIZE - 1] bytes
      if (lineEnd != nullptr && found.ends_with('\r')) {
        found.remove_suffix(1);  // CR LF
      }
      if (found.size() > MAXLINE) {
        return Status::tooLong;
      }
      if (first && found.starts_with(BYTEORDERMARK)) {
        found.remove_prefix(BYTEORDERMARK.size());
      }
      line = found;
      return Status::line;
    }
    if (atEnd_) {
      if (skipping_) {
        skipping_ = false;
        first_ = false;
        return Status::tooLong;
      }
      return Status::end;
    }
    if (begin_ == 0 && end_ == SIZE) {
      // A whole buffer without a line end: drop it and skip to the end of
      // the line.
      skipping_ = true;
      end_ = 0;
    }
    if (!fill()) {
      return Status::error;
    }
  }
}

}  // namespace tool
