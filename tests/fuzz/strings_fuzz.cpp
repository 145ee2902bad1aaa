// Fuzz target: arbitrary bytes as the interval string of LNGDATEADD,
// LNGDATEDIFF and LNGDATEPART.
//
// The bytes are laid out several ways in a read-only buffer whose last
// byte abuts an unreadable page, so that a read past the string's NUL, or
// past the 32750 bytes that an unterminated string may be, crashes, and so
// does any write through the pointer:
//   - the input with a NUL appended, the NUL the last readable byte;
//   - the input repeated to exactly 32750 bytes, with no NUL at all;
//   - the input padded with spaces to exactly 32750 bytes, no NUL;
//   - spaces (as many as the first two bytes say, up to 40000) before the
//     input, then a NUL: this reaches beyond the 32750-byte window;
//   - the same spaces before the input repeated, to exactly 32750 bytes.
// For each layout every export must return what its code-taking twin
// returns for the code that the string names, worked out here from the
// rules of interval strings; LNGDATEPART is also checked against the part
// each code names, so that a string read as the wrong code is caught even
// where the twin agrees.  A broken law prints and aborts.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "law.hpp"
#include "mirval16.h"

namespace {

constexpr std::size_t WINDOW = MIRVAL16_INTERVALBYTES;  // the most bytes of an interval string that are read
constexpr std::size_t MAXSPACES = 40000;  // leading spaces, to reach beyond the window
constexpr std::size_t CAPACITY = 64 * 1024;

// CAPACITY bytes followed by a page that can be neither read nor written.
class GuardedBuffer {
 public:
  GuardedBuffer() {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    capacity_ = (CAPACITY + page - 1) / page * page;
    void* map = mmap(nullptr, capacity_ + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                     -1, 0);
    if (map == MAP_FAILED) std::abort();
    base_ = static_cast<char*>(map);
    if (mprotect(base_ + capacity_, page, PROT_NONE) != 0) std::abort();
  }
  // Room for a string of `length` bytes that ends at the guard page.
  char* writable(std::size_t length) {
    protect(PROT_READ | PROT_WRITE);
    return base_ + capacity_ - length;
  }
  void seal() { protect(PROT_READ); }
  std::size_t capacity() const { return capacity_; }

 private:
  void protect(int how) {
    if (mprotect(base_, capacity_, how) != 0) std::abort();
  }
  char* base_ = nullptr;
  std::size_t capacity_ = 0;
};

// The interval code of a string by the rules of interval strings: at most
// the first WINDOW bytes, up to the first NUL; trailing spaces removed (and
// leading ones too when `leading`); ASCII letters folded; matched whole.
std::int16_t codeOf(const char* text, std::size_t readable, bool leading) {
  const std::size_t limit = std::min(readable, WINDOW);
  const void* nul = std::memchr(text, '\0', limit);
  std::size_t end = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : limit;
  while (end > 0 && text[end - 1] == ' ') --end;
  std::size_t begin = 0;
  if (leading) {
    while (begin < end && text[begin] == ' ') ++begin;
  }
  if (end - begin > 4) return IV_NONE;
  char folded[4] = {};
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    folded[i - begin] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view word(folded, end - begin);
  constexpr struct {
    std::string_view word;
    std::int16_t code;
  } WORDS[] = {{"YYYY", IV_YEAR}, {"M", IV_MONTH},     {"D", IV_DAY},     {"W", IV_WEEKDAY},
               {"Y", IV_DAYOFYEAR}, {"WW", IV_WEEK}, {"Q", IV_QUARTER}};
  for (const auto& w : WORDS) {
    if (word == w.word) return w.code;
  }
  return IV_NONE;
}

// 2000-12-31, a Sunday and the 366th day of a leap year that began on a
// Saturday: every code names a different part of it.
constexpr std::int32_t PARTSERIAL = 36891;
constexpr std::int32_t PARTOF[8] = {0, 2000, 12, 31, 1, 366, 54, 4};  // by code 0 .. 7
// Arguments of LNGDATEADD and LNGDATEDIFF: 2000-01-31, one interval on;
// 1999-11-15 to 2001-02-10.
constexpr std::int32_t ADDNUMBER = 1;
constexpr std::int32_t ADDSERIAL = 36556;
constexpr std::int32_t DIFFFROM = 36479;
constexpr std::int32_t DIFFTO = 36932;

void checkString(const char* text, std::size_t readable, const char* layout) {
  const std::int16_t trailingOnly = codeOf(text, readable, false);
  const std::int16_t bothEnds = codeOf(text, readable, true);
  const std::int32_t part = LNGDATEPART(text, PARTSERIAL);
  LAW(part == PARTOF[trailingOnly] && part == LNGDATEPART2(trailingOnly, PARTSERIAL),
      "%s: LNGDATEPART gave %d for code %d", layout, part, trailingOnly);
  const std::int32_t diff = LNGDATEDIFF(text, DIFFFROM, DIFFTO);
  LAW(diff == LNGDATEDIFF2(trailingOnly, DIFFFROM, DIFFTO), "%s: LNGDATEDIFF gave %d for code %d",
      layout, diff, trailingOnly);
  const std::int32_t added = LNGDATEADD(text, ADDNUMBER, ADDSERIAL);
  LAW(added == LNGDATEADD2(bothEnds, ADDNUMBER, ADDSERIAL), "%s: LNGDATEADD gave %d for code %d",
      layout, added, bothEnds);
}

// Fills out[0, length) with the input over and over, doubling what is
// already there.
void repeatInto(char* out, std::size_t length, const std::uint8_t* data, std::size_t size) {
  std::size_t filled = std::min(size, length);
  std::memcpy(out, data, filled);
  while (filled < length) {
    const std::size_t more = std::min(filled, length - filled);
    std::memcpy(out + filled, out, more);
    filled += more;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static GuardedBuffer buffer;
  static const bool nullChecked = [] {
    LAW(LNGDATEPART(nullptr, PARTSERIAL) == 0 && LNGDATEDIFF(nullptr, DIFFFROM, DIFFTO) == 0 &&
            LNGDATEADD(nullptr, ADDNUMBER, ADDSERIAL) == 0,
        "a null interval names no interval");
    return true;
  }();
  (void)nullChecked;
  const std::size_t capacity = buffer.capacity();

  // The input, then its NUL as the last readable byte.
  {
    const std::size_t used = std::min(size, capacity - 1);
    char* text = buffer.writable(used + 1);
    if (used > 0) std::memcpy(text, data, used);
    text[used] = '\0';
    buffer.seal();
    checkString(text, used + 1, "terminated");
  }
  if (size > 0) {
    // The input repeated to exactly the window, without a NUL.
    char* text = buffer.writable(WINDOW);
    repeatInto(text, WINDOW, data, size);
    buffer.seal();
    checkString(text, WINDOW, "repeated window");
  }
  {
    // The input, then spaces to exactly the window, without a NUL.
    const std::size_t used = std::min(size, WINDOW);
    char* text = buffer.writable(WINDOW);
    if (used > 0) std::memcpy(text, data, used);
    std::memset(text + used, ' ', WINDOW - used);
    buffer.seal();
    checkString(text, WINDOW, "space-padded window");
  }
  // Leading spaces, as many as the first two bytes say.
  const std::size_t spaces =
      size >= 2 ? (std::size_t{data[0]} | std::size_t{data[1]} << 8) * MAXSPACES / 0xFFFF : 0;
  {
    const std::size_t used = std::min(size, capacity - 1 - spaces);
    const std::size_t length = spaces + used + 1;
    char* text = buffer.writable(length);
    std::memset(text, ' ', spaces);
    if (used > 0) std::memcpy(text + spaces, data, used);
    text[length - 1] = '\0';
    buffer.seal();
    checkString(text, length, "spaces, input, NUL");
  }
  if (size > 0) {
    const std::size_t lead = std::min(spaces, WINDOW);
    char* text = buffer.writable(WINDOW);
    std::memset(text, ' ', lead);
    repeatInto(text + lead, WINDOW - lead, data, size);
    buffer.seal();
    checkString(text, WINDOW, "spaces, input repeated, no NUL");
  }
  return 0;
}
