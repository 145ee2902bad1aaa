#include "commands.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "date_text.h"
#include "interval_names.h"
#include "messages.hpp"
#include "mirval16.h"
#include "operands.hpp"
#include "text.hpp"

namespace tool {

namespace {

constexpr int statusOf(Fault fault) noexcept {
  if (fault == Fault::none) {
    return SUCCESS;
  }
  return isTrouble(fault) ? TROUBLE : NOANSWER;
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

// The operand that stands for standard input, as the last one.
constexpr std::string_view STANDARDINPUT = "-";

// The interval code that an INTERVAL operand (white space removed) names
// for the command, by the table every host shares (hosts/interval_names.h):
// a long name or the library's string, in any case; IV_NONE for any other
// text.  The library's strings keep their meaning: "y" is the day of year.
std::int16_t intervalCode(Kind kind, std::string_view operand) noexcept {
  const IntervalFunction function = kind == Kind::add    ? INTERVAL_FOR_ADD
                                    : kind == Kind::diff ? INTERVAL_FOR_DIFF
                                                         : INTERVAL_FOR_PART;
  return interval_code_of_name(operand.data(), operand.size(), function);
}

// Everything but the last operand, read once.
struct Request {
  Kind kind;
  bool serialOutput;
  std::int16_t interval;  // add, diff, part: the code, IV_YEAR .. IV_QUARTER
  std::int32_t number;    // add
  std::int32_t first;     // diff: DATE1
};

// --- Answering -----------------------------------------------------------

void writeDate(const Request& request, std::int32_t serial, Output& out) noexcept {
  if (request.serialOutput) {
    out.integer(serial);
    return;
  }
  char text[DATE_TEXT_SIZE];
  const std::size_t length = date_text_write(serial, text);  // 10 or 11: serial converts
  out.text(std::string_view(text, length));
}

// The answer for the last operand (white space removed), written to out
// without a line end; or the fault, with nothing written.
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
      const std::int32_t moved = LNGDATEADD2(request.interval, request.number, serial);
      if (moved == 0) {
        return Fault::resultOutside;
      }
      writeDate(request, moved, out);
      return Fault::none;
    }
    case Kind::diff:
      // Both DATEs convert (readDate) and the code names an interval, so
      // the count is an answer, 0 included (mirval16_diff_answers).
      out.integer(LNGDATEDIFF2(request.interval, request.first, serial));
      return Fault::none;
    case Kind::part: {
      const std::int32_t part = LNGDATEPART2(request.interval, serial);
      if (part == 0) {
        return Fault::noPart;
      }
      out.integer(part);
      return Fault::none;
    }
  }
  return Fault::none;
}

// One value per line of standard input, one answer per line of output;
// the status is the worst of the lines'.  A write error stops the run.
int answerLines(const Request& request, Output& out) noexcept {
  // Messages for many bad lines go out in blocks too; they are flushed
  // with the answers whenever the input waits.
  static char messages[std::size_t{1} << 16];
  std::setvbuf(stderr, messages, _IOFBF, sizeof messages);
  Lines lines(out);
  std::uint64_t number = 0;
  int status = SUCCESS;
  std::string_view line;
  while (out.ok()) {
    const Lines::Status got = lines.next(line);
    if (got == Lines::Status::end) {
      break;
    }
    if (got == Lines::Status::error) {
      out.flush();
      std::fprintf(stderr, "mirval16: read error: %s\n", std::strerror(lines.error()));
      return TROUBLE;
    }
    ++number;
    Fault fault = Fault::none;
    if (got == Lines::Status::tooLong) {
      fault = Fault::lineTooLong;
      line = {};
    } else {
      line = trimmed(line);  // the rule of the operands
      fault = line.empty() ? Fault::emptyLine : answer(request, line, out);
    }
    if (fault != Fault::none) {
      status = std::max(status, statusOf(fault));
      complain(number, line, reason(fault));
    }
    out.character('\n');
  }
  return status;
}

// Reads the operands before the last into request; the status is SUCCESS,
// or the status of the fault, which has been reported.
int readFixedOperands(const CommandInfo& command, std::span<const char* const> operands,
                      Request& request) noexcept {
  for (const char* operand : operands.first(operands.size() - 1)) {
    if (trimmed(operand) == STANDARDINPUT) {
      complain("'-' (standard input) may only be the last operand");
      return TROUBLE;
    }
  }
  if (command.kind == Kind::add || command.kind == Kind::diff || command.kind == Kind::part) {
    const std::string_view given = trimmed(operands[0]);
    request.interval = intervalCode(command.kind, given);
    if (!interval_code_is_known(request.interval)) {
      complain(0, given, "unknown interval: use " INTERVAL_NAMES_ACCEPTED " (see mirval16 --help)");
      return TROUBLE;
    }
  }
  if (command.kind == Kind::add) {
    const std::string_view text = trimmed(operands[1]);
    const Number number = readNumber(text);
    if (number.fault != Fault::none) {
      complain(0, text, reason(number.fault));
      return statusOf(number.fault);
    }
    request.number = number.value;
  }
  if (command.kind == Kind::diff) {
    const std::string_view text = trimmed(operands[1]);
    const Serial first = readDate(text);
    if (first.fault != Fault::none) {
      complain(0, text, reason(first.fault));
      return statusOf(first.fault);
    }
    request.first = first.value;
  }
  return SUCCESS;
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
    return TROUBLE;
  }
  if (operands.size() != command->operands) {
    std::fprintf(stderr, "mirval16: %s operands: usage: mirval16 %s\n",
                 operands.size() < command->operands ? "missing" : "extra", command->synopsis);
    return TROUBLE;
  }

  Request request{command->kind, options.serialOutput, IV_NONE, 0, 0};
  if (const int status = readFixedOperands(*command, operands, request); status != SUCCESS) {
    return status;
  }

  const std::string_view last = trimmed(operands.back());
  int status = SUCCESS;
  if (last == STANDARDINPUT) {
    status = answerLines(request, out);
  } else if (const Fault fault = answer(request, last, out); fault != Fault::none) {
    complain(0, last, reason(fault));
    status = statusOf(fault);
  } else {
    out.character('\n');
  }
  return finish(out, status);
}

int finish(Output& out, int status) noexcept {
  out.flush();
  if (!out.ok()) {
    std::fprintf(stderr, "mirval16: write error: %s\n", std::strerror(out.error()));
    return TROUBLE;
  }
  return status;
}

}  // namespace tool
