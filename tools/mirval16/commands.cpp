#include "commands.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "mirval16.h"
#include "operands.hpp"

namespace tool {

namespace {

// --- Messages ------------------------------------------------------------

// Longest part of an input shown in a message, and what marks a cut.
constexpr std::size_t SHOWN = 64;
constexpr std::string_view CUT = "...";
constexpr unsigned char DELETE = 0x7F;

// "mirval16: [line N: ]['input': ]why", one line on standard error; an
// input line shows only when it holds something.  Control characters show
// as '?', and a long input is cut.
void complain(std::uint64_t line, std::string_view input, const char* why) noexcept {
  char shown[SHOWN + CUT.size()];
  std::size_t length = 0;
  for (char c : input.substr(0, SHOWN)) {
    const auto byte = static_cast<unsigned char>(c);
    shown[length++] = byte < ' ' || byte == DELETE ? '?' : c;
  }
  if (input.size() > SHOWN) {
    std::memcpy(shown + length, CUT.data(), CUT.size());
    length += CUT.size();
  }
  if (line == 0) {
    std::fprintf(stderr, "mirval16: '%.*s': %s\n", static_cast<int>(length), shown, why);
  } else if (input.empty()) {
    std::fprintf(stderr, "mirval16: line %llu: %s\n", static_cast<unsigned long long>(line), why);
  } else {
    std::fprintf(stderr, "mirval16: line %llu: '%.*s': %s\n", static_cast<unsigned long long>(line),
                 static_cast<int>(length), shown, why);
  }
}

// --- The commands --------------------------------------------------------

enum class Kind { serial, date, split, add, diff, part };

struct CommandInfo {
  std::string_view name;
  Kind kind;
  std::size_t operands;
  const char* synopsis;
};

constexpr CommandInfo COMMANDS[] = {
    {"serial", Kind::serial, 1, "serial DATE"},
    {"date", Kind::date, 1, "date DATE"},
    {"split", Kind::split, 1, "split DATE"},
    {"add", Kind::add, 3, "add INTERVAL NUMBER DATE"},
    {"diff", Kind::diff, 3, "diff INTERVAL DATE1 DATE2"},
    {"part", Kind::part, 2, "part INTERVAL DATE"},
};

// 2000-01-01, a date of the range whose every part is at least 1.
constexpr std::int32_t PROBE = 36526;

// The library answers 0 for an interval string that names no interval, and
// something else for every interval on these questions: 2000-01-01 moved by
// nothing, the whole range, and the parts of 2000-01-01.  So it tells which
// strings are intervals, with the trimming rules of each function.
bool isAddInterval(const char* interval) noexcept { return LNGDATEADD(interval, 0, PROBE) != 0; }
bool isDiffInterval(const char* interval) noexcept {
  return LNGDATEDIFF(interval, FIRSTSERIAL, MAXSERIAL) != 0;
}
bool isPartInterval(const char* interval) noexcept { return LNGDATEPART(interval, PROBE) != 0; }

// Everything but the last operand, read once.
struct Request {
  Kind kind;
  bool serialOutput;
  const char* interval;  // add, diff, part
  std::int32_t number;   // add
  std::int32_t first;    // diff: DATE1
};

// --- Answering -----------------------------------------------------------

void writeDate(const Request& request, std::int32_t serial, Output& out) noexcept {
  if (request.serialOutput) {
    out.integer(serial);
    return;
  }
  DATEREC date{};
  LONGTODATE(serial, &date);
  out.date(date.YEAR, date.MONTH, date.DAY);
}

// The answer for the last operand, written to out without a line end; or
// the fault, with nothing written.
Fault answer(const Request& request, std::string_view last, Output& out) noexcept {
  const Serial date = readDate(last);
  if (date.fault != Fault::none) {
    return date.fault;
  }
  const std::int32_t serial = date.value;  // [1, 9999999]
  switch (request.kind) {
    case Kind::serial:
      out.integer(serial);
      return Fault::none;
    case Kind::date:
      writeDate(request, serial, out);
      return Fault::none;
    case Kind::split: {
      std::int16_t month = 0;
      std::int16_t day = 0;
      std::int16_t year = 0;
      if (LNGMDYPARTS(serial, &month, &day, &year) != MIRVAL16_FALSE) {
        return Fault::serialNoDate;
      }
      out.integer(year);
      out.character(' ');
      out.integer(month);
      out.character(' ');
      out.integer(day);
      return Fault::none;
    }
    case Kind::add: {
      // Exact for every number: 0 only when the date reached lies outside
      // 1899-12-31 .. 9999-12-31.
      const std::int32_t moved = LNGDATEADD(request.interval, request.number, serial);
      if (moved == 0) {
        return Fault::resultOutside;
      }
      writeDate(request, moved, out);
      return Fault::none;
    }
    case Kind::diff:
      out.integer(LNGDATEDIFF(request.interval, request.first, serial));
      return Fault::none;
    case Kind::part: {
      const std::int32_t part = LNGDATEPART(request.interval, serial);
      if (part == 0) {
        return Fault::noPart;
      }
      out.integer(part);
      return Fault::none;
    }
  }
  return Fault::none;
}

// One value per line of standard input, one answer per line of output.
int answerLines(const Request& request, Output& out) noexcept {
  // Messages for many bad lines go out in blocks too; they are flushed
  // with the answers whenever the input waits.
  static char messages[std::size_t{1} << 16];
  std::setvbuf(stderr, messages, _IOFBF, sizeof messages);
  Lines lines(out);
  std::uint64_t number = 0;
  bool anyFault = false;
  std::string_view line;
  for (;;) {
    const Lines::Status status = lines.next(line);
    if (status == Lines::Status::end) {
      break;
    }
    if (status == Lines::Status::error) {
      out.flush();
      std::fprintf(stderr, "mirval16: reading standard input: %s\n", std::strerror(lines.error()));
      return NOANSWER;
    }
    ++number;
    Fault fault = Fault::none;
    if (status == Lines::Status::tooLong) {
      fault = Fault::lineTooLong;
      line = {};
    } else if (line.empty()) {
      fault = Fault::emptyLine;
    } else {
      fault = answer(request, line, out);
    }
    if (fault != Fault::none) {
      anyFault = true;
      complain(number, line, reason(fault));
    }
    out.character('\n');
  }
  return anyFault ? NOANSWER : SUCCESS;
}

}  // namespace

int runCommand(std::string_view name, std::span<const char* const> operands, const Options& options,
               Output& out) noexcept {
  const CommandInfo* command = nullptr;
  for (const CommandInfo& candidate : COMMANDS) {
    if (candidate.name == name) {
      command = &candidate;
    }
  }
  if (command == nullptr) {
    complain(0, name, "unknown command (see mirval16 --help)");
    return USAGE;
  }
  if (operands.size() != command->operands) {
    std::fprintf(stderr, "mirval16: %s operands: usage: mirval16 %s\n",
                 operands.size() < command->operands ? "missing" : "extra", command->synopsis);
    return USAGE;
  }

  Request request{command->kind, options.serialOutput, nullptr, 0, 0};
  if (command->kind == Kind::add || command->kind == Kind::diff || command->kind == Kind::part) {
    request.interval = operands[0];
    bool known = false;
    if (command->kind == Kind::add) {
      known = isAddInterval(request.interval);
    } else if (command->kind == Kind::diff) {
      known = isDiffInterval(request.interval);
    } else {
      known = isPartInterval(request.interval);
    }
    if (!known) {
      complain(0, request.interval,
               "unknown interval (YYYY, Q, M, D, W, Y or WW; see mirval16 --help)");
      return USAGE;
    }
  }
  if (command->kind == Kind::add) {
    const Number number = readNumber(operands[1]);
    if (number.fault != Fault::none) {
      complain(0, operands[1], reason(number.fault));
      return NOANSWER;
    }
    request.number = number.value;
  }
  if (command->kind == Kind::diff) {
    const Serial first = readDate(operands[1]);
    if (first.fault != Fault::none) {
      complain(0, operands[1], reason(first.fault));
      return NOANSWER;
    }
    request.first = first.value;
  }

  const std::string_view last = operands.back();
  int status = SUCCESS;
  if (last == "-") {
    status = answerLines(request, out);
  } else if (const Fault fault = answer(request, last, out); fault != Fault::none) {
    complain(0, last, reason(fault));
    status = NOANSWER;
  } else {
    out.character('\n');
  }
  out.flush();
  if (!out.ok()) {
    std::fprintf(stderr, "mirval16: writing standard output: %s\n", std::strerror(errno));
    return NOANSWER;
  }
  return status;
}

}  // namespace tool
