#include "commands.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "date_text.h"
#include "fields.hpp"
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
// The faults of answer(), below.
static_assert(!isTrouble(Fault::resultOutside) && !isTrouble(Fault::noPart));

// --- The commands --------------------------------------------------------

enum class Kind { serial, date, split, add, diff, part };

// What an operand is.  A command's dates go to Request::dates in order:
// DATE, or DATE1 and DATE2.
enum class Role { interval, number, date };

// The most operands a command takes.
inline constexpr std::size_t MOSTOPERANDS = 3;

struct CommandInfo {
  std::string_view name;
  Kind kind;
  std::size_t operands;  // [1, MOSTOPERANDS]
  Role roles[MOSTOPERANDS];
  const char* synopsis;
};

constexpr CommandInfo COMMANDS[] = {
    {"serial", Kind::serial, 1, {Role::date}, "serial DATE"},
    {"date", Kind::date, 1, {Role::date}, "date DATE"},
    {"split", Kind::split, 1, {Role::date}, "split DATE"},
    {"add", Kind::add, 3, {Role::interval, Role::number, Role::date}, "add INTERVAL NUMBER DATE"},
    {"diff", Kind::diff, 3, {Role::interval, Role::date, Role::date}, "diff INTERVAL DATE1 DATE2"},
    {"part", Kind::part, 2, {Role::interval, Role::date}, "part INTERVAL DATE"},
};

// The operand that stands for a field of each line of standard input.
// The operands from the first '-' on must all be '-': each takes the next
// field of the line, so that `diff days - -` reads DATE1 and DATE2 from
// every line, and `diff days 2000-01-01 -` DATE2 only.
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

// The operands of one question, as the library takes them.
struct Request {
  Kind kind;
  bool serialOutput;
  std::int16_t interval;    // add, diff, part: the code, IV_YEAR .. IV_QUARTER
  std::int32_t number;      // add
  std::int32_t dates[2];    // DATE, or DATE1 and DATE2: each [1, 9999999]
};

// Why an operand was refused: the status it gives and the message's
// reason; status SUCCESS when it was read.
struct Refusal {
  int status;
  const char* why;
};
constexpr Refusal ACCEPTED{SUCCESS, nullptr};

// Reads the operand at position (white space removed) into request.
Refusal readOperand(const CommandInfo& command, std::size_t position, std::string_view text,
                    Request& request) noexcept {
  switch (command.roles[position]) {
    case Role::interval:
      request.interval = intervalCode(command.kind, text);
      if (!interval_code_is_known(request.interval)) {
        return {TROUBLE, "unknown interval: use " INTERVAL_NAMES_ACCEPTED " (see mirval16 --help)"};
      }
      return ACCEPTED;
    case Role::number: {
      const Number number = readNumber(text);
      if (number.fault != Fault::none) {
        return {statusOf(number.fault), reason(number.fault)};
      }
      request.number = number.value;
      return ACCEPTED;
    }
    case Role::date:
      break;
  }
  // A date: diff's DATE1 and DATE2 are its operands 1 and 2; every other
  // command has one DATE.
  const Serial date = readDate(text);
  if (date.fault != Fault::none) {
    return {statusOf(date.fault), reason(date.fault)};
  }
  const std::size_t slot = command.kind == Kind::diff ? position - 1 : 0;  // [0, 1]
  request.dates[slot] = date.value;
  return ACCEPTED;
}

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

// The answer to a request whose operands have all been read, written to
// out without a line end; or the fault, with nothing written: a question
// without an answer, never trouble.
Fault answer(const Request& request, Output& out) noexcept {
  const std::int32_t serial = request.dates[request.kind == Kind::diff ? 1 : 0];  // [1, 9999999]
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
      LNGMDYPARTS(serial, &month, &day, &year);  // splits: the serial converts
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
      out.integer(LNGDATEDIFF2(request.interval, request.dates[0], serial));
      return Fault::none;
    case Kind::part:
      break;
  }
  // A part.
  const std::int32_t part = LNGDATEPART2(request.interval, serial);
  if (part == 0) {
    return Fault::noPart;
  }
  out.integer(part);
  return Fault::none;
}

// The message of a line whose count of fields is not the command's.
void complainOfFields(std::uint64_t number, std::string_view line, const CommandInfo& command,
                      std::size_t first, std::size_t found) noexcept {
  // "expected 2 operands per line (DATE1 DATE2), found 3": the names are
  // the synopsis's last words, one per field.
  std::string_view names = command.synopsis;
  for (std::size_t skipped = 0; skipped <= first; ++skipped) {
    names.remove_prefix(names.find(' ') + 1);  // every synopsis has a space per skipped word
  }
  char why[128];  // the synopsis's names are under 30 bytes, the counts 5 digits at most
  std::snprintf(why, sizeof why, "expected %zu operands per line (%.*s), found %zu",
                command.operands - first, static_cast<int>(names.size()), names.data(), found);
  complain(number, trimmed(line), why);
}

// The answer to one line of input that holds the operands from position
// first on, written to out without a line end; the line's status, with
// its message written when it has no answer.
int answerLine(const CommandInfo& command, std::size_t first, const Request& fixed,
               std::uint64_t number, std::string_view line, Output& out) noexcept {
  const std::size_t count = command.operands - first;  // [1, MOSTOPERANDS]
  std::string_view fields[MOSTOPERANDS];
  const std::size_t found = fieldsOf(line, count, fields);  // [0, MAXLINE / 2 + 1]
  if (count == 1 && found == 0) {
    complain(number, {}, reason(Fault::emptyLine));
    return statusOf(Fault::emptyLine);
  }
  if (found != count) {  // an empty line among them: "found 0"
    complainOfFields(number, line, command, first, found);
    return TROUBLE;
  }
  Request request = fixed;
  for (std::size_t field = 0; field < count; ++field) {
    const Refusal refusal = readOperand(command, first + field, fields[field], request);
    if (refusal.status != SUCCESS) {
      complain(number, fields[field], refusal.why);
      return refusal.status;
    }
  }
  const Fault fault = answer(request, out);
  if (fault != Fault::none) {
    // The whole line: of two fields, both made the question.
    complain(number, trimmed(line), reason(fault));
  }
  return fault == Fault::none ? SUCCESS : NOANSWER;
}

// The operands from position first on, from each line of standard input,
// one field each, and one answer per line of output; the status is the
// worst of the lines'.  A write error stops the run.
int answerLines(const CommandInfo& command, std::size_t first, const Request& fixed,
                Output& out) noexcept {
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
    if (got == Lines::Status::tooLong) {
      complain(number, {}, reason(Fault::lineTooLong));
      status = std::max(status, statusOf(Fault::lineTooLong));
    } else {
      status = std::max(status, answerLine(command, first, fixed, number, line, out));
    }
    out.character('\n');
  }
  return status;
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

  // The operands before the first '-' are read once; every one after it
  // must be '-' too.
  std::size_t first = 0;
  while (first < operands.size() && trimmed(operands[first]) != STANDARDINPUT) {
    ++first;
  }
  for (std::size_t position = first; position < operands.size(); ++position) {
    if (trimmed(operands[position]) != STANDARDINPUT) {
      complain("'-' (standard input) may only be followed by '-'");
      return TROUBLE;
    }
  }
  Request request{command->kind, options.serialOutput, IV_NONE, 0, {0, 0}};
  for (std::size_t position = 0; position < first; ++position) {
    const std::string_view text = trimmed(operands[position]);
    if (const Refusal refusal = readOperand(*command, position, text, request);
        refusal.status != SUCCESS) {
      complain(0, text, refusal.why);
      return refusal.status;
    }
  }

  int status = SUCCESS;
  if (first < operands.size()) {
    status = answerLines(*command, first, request, out);
  } else if (const Fault fault = answer(request, out); fault != Fault::none) {
    complain(0, trimmed(operands.back()), reason(fault));
    status = NOANSWER;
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
