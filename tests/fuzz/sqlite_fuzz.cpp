// Fuzz target: the SQLite extension at its front door.  An in-memory
// database with the extension registered (its own sources linked in, its
// entry point called by SQLite as for any extension), and each of its SQL
// functions called through a prepared statement with values decoded from
// the input: every storage class, integers at and beyond 32 bits, reals
// with and without a fraction, texts with NUL bytes, invalid UTF-8 and up
// to 100 KB, blobs, interval names and date texts.
//
// The laws, for every call:
//   - no crash and no sanitizer report;
//   - the statement gives one row or an SQL error, nothing else;
//   - a NULL argument gives NULL;
//   - an error message is valid UTF-8;
//   - a call whose day arguments are serials (the integer form), every
//     argument an INTEGER that fits its parameter, gives the export's own
//     answer for the same arguments.  An interval text may give the answer
//     of the string export or, for a name of hosts/interval_names.h, of the
//     code that name stands for; a text or code that names no interval may
//     instead be an SQL error, but never another value.
//
// Input: a byte stream (missing bytes are 0): the function (one byte, its
// index in FUNCTIONS), then each argument as a kind byte and its payload
// (see readArgument).
#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "interval_names.h"
#include "law.hpp"
#include "mirval16.h"
#include "test_values.h"

extern "C" int sqlite3_mirval_init(sqlite3* db, char** errorMessage,
                                   const sqlite3_api_routines* api);

namespace {

using test_values::MAXCONVERTIBLE;

constexpr std::size_t MOST_TEXT_BYTES = 100000;  // the longest text or blob made
constexpr std::size_t MOST_LENGTH_FIELD = 0xFFFF;  // a 16-bit length field

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t bytes(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t byte = at_ < size_ ? data_[at_] : 0;
      ++at_;
      value |= byte << (8 * i);
    }
    return value;
  }
  std::size_t left() const { return at_ < size_ ? size_ - at_ : 0; }
  // Up to count bytes of what is left, as they are.
  std::string take(std::size_t count) {
    const std::size_t taken = std::min(count, left());
    std::string out(reinterpret_cast<const char*>(data_ + at_), taken);
    at_ += taken;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// One SQL value, as bound to a parameter.
struct Value {
  int type = SQLITE_NULL;  // SQLITE_NULL, _INTEGER, _FLOAT, _TEXT, _BLOB
  sqlite3_int64 integer = 0;
  double real = 0;
  std::string bytes;  // TEXT or BLOB, NUL bytes included
};

// The bytes repeated to length (an empty pattern repeats as spaces).
std::string repeated(const std::string& pattern, std::size_t length) {
  std::string out;
  out.reserve(length);
  while (out.size() < length) {
    out += pattern.empty() ? std::string(1, ' ') : pattern;
  }
  out.resize(length);
  return out;
}

// A 16-bit length and bytes: as many as the length says (fewer when the
// input ends) or, with the long flag, the bytes that follow repeated to
// length * 100000 / 65535, so that short inputs reach texts of 100 KB.
std::string readBytes(Reader& in, bool longText) {
  const std::size_t length = static_cast<std::size_t>(in.bytes(2));  // [0, 65535]
  if (!longText) return in.take(length);
  const std::string pattern = in.take(std::min<std::size_t>(length, 64));
  return repeated(pattern, length * MOST_TEXT_BYTES / MOST_LENGTH_FIELD);
}

// An interval name: one of the table's (or one of the library's strings in
// upper case), with case flipped and spaces before and after as the
// decoration byte says.
std::string readIntervalName(Reader& in) {
  std::size_t count = 0;
  const IntervalName* names = interval_names(&count);
  const std::size_t pick = static_cast<std::size_t>(in.bytes(1)) % count;
  const unsigned decoration = static_cast<unsigned>(in.bytes(1));
  std::string name = names[pick].name;
  if ((decoration & 0x10U) != 0) {
    for (char& c : name) c = static_cast<char>(c - 'a' + 'A');
  } else if ((decoration & 0x20U) != 0 && !name.empty()) {
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  }
  return std::string(decoration & 3U, ' ') + name + std::string((decoration >> 2) & 3U, ' ');
}

// 'YYYY-MM-DD' (a five-digit year after 9999) of a serial that LONGTODATE
// converts, written here with printf.
std::optional<std::string> dateText(std::int32_t serial) {
  DATEREC date{};
  if (LONGTODATE(serial, &date) != MIRVAL16_TRUE) return std::nullopt;
  char text[24];  // room for any three int16 fields, as the compiler counts
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.YEAR, date.MONTH, date.DAY);
  return std::string(text);
}

// The kinds of argument, by the low bits of the kind byte; its top bit is
// the long flag of texts and blobs.
enum Kind : unsigned {
  KIND_NULL,
  KIND_INT8,          // 1 byte, signed: codes and small numbers
  KIND_INT16,         // 2 bytes
  KIND_INT32,         // 4 bytes
  KIND_INT64,         // 8 bytes: beyond 32 bits
  KIND_SERIAL,        // 4 bytes folded into 1 .. 2958465
  KIND_REAL,          // 8 bytes as they are: any double, NaN and infinities included
  KIND_WHOLE_REAL,    // 4 bytes as a signed integer, as a REAL without fraction
  KIND_TEXT,          // readBytes
  KIND_INTERVAL_NAME, // readIntervalName
  KIND_DATE_TEXT,     // 4 bytes folded into 1 .. 9999999, as its date text
  KIND_BLOB,          // readBytes
  KIND_EDGE,          // 1 byte: an INTEGER of EDGES
  KIND_COUNT
};

// The integers at the edges of what the parameters take, and one beyond.
constexpr sqlite3_int64 EDGES[] = {
    0, 1, -1,                              // no date, the first serial, below it
    INT16_MIN, INT16_MAX,                  // the int16 parameters' limits
    INT16_MIN - 1, INT16_MAX + 1,          // just beyond them
    INT32_MIN, INT32_MAX,                  // the int32 parameters' limits
    sqlite3_int64{INT32_MIN} - 1, sqlite3_int64{INT32_MAX} + 1,  // just beyond them
    INT64_MIN, INT64_MAX,                  // SQLite's own limits
    MIRVAL16_MAXSERIAL, MIRVAL16_MAXSERIAL + 1,  // the last serial of the range, the next
    MAXCONVERTIBLE, MAXCONVERTIBLE + 1,    // the last serial LONGTODATE converts, the next
    1899, 9999, 10000,                     // the first and last years, the one after
    12, 13, 31, 32,                        // months and days at and beyond their limits
    IV_YEAR, IV_QUARTER, IV_QUARTER + 1,   // the first and last codes, the one after
};
constexpr std::size_t EDGE_COUNT = sizeof EDGES / sizeof EDGES[0];

Value readArgument(Reader& in) {
  const unsigned kindByte = static_cast<unsigned>(in.bytes(1));
  const bool longText = (kindByte & 0x80U) != 0;
  Value value;
  switch ((kindByte & 0x7FU) % KIND_COUNT) {
    case KIND_NULL:
      break;
    case KIND_INT8:
      value.type = SQLITE_INTEGER;
      value.integer = static_cast<std::int8_t>(in.bytes(1));
      break;
    case KIND_INT16:
      value.type = SQLITE_INTEGER;
      value.integer = static_cast<std::int16_t>(in.bytes(2));
      break;
    case KIND_INT32:
      value.type = SQLITE_INTEGER;
      value.integer = static_cast<std::int32_t>(in.bytes(4));
      break;
    case KIND_INT64:
      value.type = SQLITE_INTEGER;
      value.integer = static_cast<sqlite3_int64>(in.bytes(8));
      break;
    case KIND_SERIAL:
      value.type = SQLITE_INTEGER;
      value.integer = 1 + static_cast<sqlite3_int64>(in.bytes(4) % MIRVAL16_MAXSERIAL);
      break;
    case KIND_REAL: {
      value.type = SQLITE_FLOAT;
      const std::uint64_t bits = in.bytes(8);
      std::memcpy(&value.real, &bits, sizeof value.real);
      break;
    }
    case KIND_WHOLE_REAL:
      value.type = SQLITE_FLOAT;
      value.real = static_cast<double>(static_cast<std::int32_t>(in.bytes(4)));
      break;
    case KIND_TEXT:
      value.type = SQLITE_TEXT;
      value.bytes = readBytes(in, longText);
      break;
    case KIND_INTERVAL_NAME:
      value.type = SQLITE_TEXT;
      value.bytes = readIntervalName(in);
      break;
    case KIND_DATE_TEXT:
      value.type = SQLITE_TEXT;
      value.bytes = *dateText(1 + static_cast<std::int32_t>(in.bytes(4) % MAXCONVERTIBLE));
      break;
    case KIND_BLOB:
      value.type = SQLITE_BLOB;
      value.bytes = readBytes(in, longText);
      break;
    default:
      value.type = SQLITE_INTEGER;
      value.integer = EDGES[in.bytes(1) % EDGE_COUNT];
      break;
  }
  return value;
}

// What a parameter of a function takes in the integer form (a DATE, a
// date text, has none).
enum Parameter { INTERVAL, CODE, INT16, INT32, SERIAL, DATE };

// An interval text for the export: no NUL inside (the export would read
// only its start), and how the hosts' table reads it.
struct Interval {
  const char* text;        // NUL-terminated
  bool hasNul;             // a NUL byte inside the value
  std::int16_t namedCode;  // interval_code_of_name, IV_NONE for none
};

// The arguments of an integer-form call, each read as its parameter.
struct Call {
  Interval interval{};
  std::int64_t numbers[3] = {0, 0, 0};  // by position; the interval's unused
};

// The answers an integer-form call may give: the string export's answer
// and, for a text the hosts' table names, the code export's answer; or
// none (nullopt) where the answer is no integer (LONGTODATE's date text).
struct Answers {
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> second;
  bool errorAllowed = false;  // the interval names nothing
};

struct Function {
  const char* name;
  int count;
  Parameter parameters[3];
  IntervalFunction reading;  // for the interval text, if any
  Answers (*answers)(const Call& call);
};

std::int16_t i16(std::int64_t n) { return static_cast<std::int16_t>(n); }
std::int32_t i32(std::int64_t n) { return static_cast<std::int32_t>(n); }

// An interval text's answers: by the string export, and by the code the
// hosts' table reads it as.
template <typename ByString, typename ByCode>
Answers intervalAnswers(const Interval& interval, ByString byString, ByCode byCode) {
  Answers answers;
  if (!interval.hasNul) answers.first = byString(interval.text);
  if (interval.namedCode != IV_NONE) answers.second = byCode(interval.namedCode);
  answers.errorAllowed = interval.namedCode == IV_NONE;
  return answers;
}
Answers codeAnswers(std::int16_t code, std::int64_t answer) {
  Answers answers;
  answers.first = answer;
  answers.errorAllowed = !interval_code_is_known(code);
  return answers;
}
Answers plain(std::int64_t answer) {
  Answers answers;
  answers.first = answer;
  return answers;
}

// The numbers of an integer-form call as the export's parameter types.
std::int16_t int16At(const Call& c, int k) { return i16(c.numbers[k]); }
std::int32_t at(const Call& c, int k) { return i32(c.numbers[k]); }

const Function FUNCTIONS[] = {
    {"LNGDATEADD", 3, {INTERVAL, INT32, SERIAL}, INTERVAL_FOR_ADD,
     [](const Call& c) {
       return intervalAnswers(
           c.interval, [&](const char* t) { return LNGDATEADD(t, at(c, 1), at(c, 2)); },
           [&](std::int16_t code) { return LNGDATEADD2(code, at(c, 1), at(c, 2)); });
     }},
    {"LNGDATEADD2", 3, {CODE, INT32, SERIAL}, INTERVAL_FOR_ADD,
     [](const Call& c) {
       return codeAnswers(int16At(c, 0), LNGDATEADD2(int16At(c, 0), at(c, 1), at(c, 2)));
     }},
    {"LNGDATEDIFF", 3, {INTERVAL, SERIAL, SERIAL}, INTERVAL_FOR_DIFF,
     [](const Call& c) {
       return intervalAnswers(
           c.interval, [&](const char* t) { return LNGDATEDIFF(t, at(c, 1), at(c, 2)); },
           [&](std::int16_t code) { return LNGDATEDIFF2(code, at(c, 1), at(c, 2)); });
     }},
    {"LNGDATEDIFF2", 3, {CODE, SERIAL, SERIAL}, INTERVAL_FOR_DIFF,
     [](const Call& c) {
       return codeAnswers(int16At(c, 0), LNGDATEDIFF2(int16At(c, 0), at(c, 1), at(c, 2)));
     }},
    {"LNGDATEPART", 2, {INTERVAL, SERIAL}, INTERVAL_FOR_PART,
     [](const Call& c) {
       return intervalAnswers(
           c.interval, [&](const char* t) { return LNGDATEPART(t, at(c, 1)); },
           [&](std::int16_t code) { return LNGDATEPART2(code, at(c, 1)); });
     }},
    {"LNGDATEPART2", 2, {CODE, SERIAL}, INTERVAL_FOR_PART,
     [](const Call& c) {
       return codeAnswers(int16At(c, 0), LNGDATEPART2(int16At(c, 0), at(c, 1)));
     }},
    {"LNGDATESERIAL", 3, {INT16, INT16, INT16}, INTERVAL_FOR_PART,
     [](const Call& c) {
       return plain(LNGDATESERIAL(int16At(c, 0), int16At(c, 1), int16At(c, 2)));
     }},
    {"LNGYEAR", 1, {SERIAL}, INTERVAL_FOR_PART,
     [](const Call& c) { return plain(LNGYEAR(at(c, 0))); }},
    {"LNGMONTH", 1, {SERIAL}, INTERVAL_FOR_PART,
     [](const Call& c) { return plain(LNGMONTH(at(c, 0))); }},
    {"LNGDAY", 1, {SERIAL}, INTERVAL_FOR_PART,
     [](const Call& c) { return plain(LNGDAY(at(c, 0))); }},
    // DATETOLONG takes a date text only: no integer form.
    {"DATETOLONG", 1, {DATE}, INTERVAL_FOR_PART, nullptr},
    // LONGTODATE's integer form answers a date text: checked apart.
    {"LONGTODATE", 1, {SERIAL}, INTERVAL_FOR_PART, nullptr},
};
constexpr std::size_t FUNCTION_COUNT = sizeof FUNCTIONS / sizeof FUNCTIONS[0];

// Whether bytes[0, length) is well-formed UTF-8: no stray continuation
// byte, no truncated sequence, no overlong form, no surrogate, nothing
// above U+10FFFF (the rules of RFC 3629, section 4).
bool isUtf8(const unsigned char* bytes, std::size_t length) {
  std::size_t i = 0;
  while (i < length) {
    const unsigned lead = bytes[i];
    std::size_t more = 0;      // [0, 3] continuation bytes
    unsigned low = 0x80;       // the bounds of the first continuation byte
    unsigned high = 0xBF;
    if (lead < 0x80) {
      more = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;   // no overlong three-byte form
      if (lead == 0xED) high = 0x9F;  // no surrogate U+D800 .. U+DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;   // no overlong four-byte form
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;  // 0x80 .. 0xC1 and 0xF5 .. 0xFF never lead
    }
    if (length - i - 1 < more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      const unsigned byte = bytes[i + k];
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

// The database and one prepared statement per function, made once.
struct Database {
  sqlite3* db = nullptr;
  sqlite3_stmt* statements[FUNCTION_COUNT] = {};

  Database() {
    LAW(sqlite3_auto_extension(reinterpret_cast<void (*)()>(sqlite3_mirval_init)) == SQLITE_OK,
        "sqlite3_auto_extension");
    LAW(sqlite3_open(":memory:", &db) == SQLITE_OK, "sqlite3_open: %s", sqlite3_errmsg(db));
    for (std::size_t i = 0; i < FUNCTION_COUNT; ++i) {
      std::string sql = std::string("SELECT ") + FUNCTIONS[i].name + "(";
      for (int k = 1; k <= FUNCTIONS[i].count; ++k) {
        sql += (k > 1 ? ", ?" : "?") + std::to_string(k);
      }
      sql += ")";
      LAW(sqlite3_prepare_v2(db, sql.c_str(), -1, &statements[i], nullptr) == SQLITE_OK,
          "%s: %s", sql.c_str(), sqlite3_errmsg(db));
    }
  }
};

void bind(sqlite3_stmt* statement, int position, const Value& value) {
  int rc = SQLITE_OK;
  switch (value.type) {
    case SQLITE_NULL: rc = sqlite3_bind_null(statement, position); break;
    case SQLITE_INTEGER: rc = sqlite3_bind_int64(statement, position, value.integer); break;
    case SQLITE_FLOAT: rc = sqlite3_bind_double(statement, position, value.real); break;
    case SQLITE_TEXT:
      rc = sqlite3_bind_text64(statement, position, value.bytes.data(), value.bytes.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    default:
      rc = sqlite3_bind_blob64(statement, position, value.bytes.data(), value.bytes.size(),
                               SQLITE_TRANSIENT);
      break;
  }
  LAW(rc == SQLITE_OK, "bind %d: %d", position, rc);
}

// Whether value is an INTEGER that fits the parameter (or, for an
// interval, a TEXT): the arguments of the integer form.
bool fits(const Value& value, Parameter parameter) {
  switch (parameter) {
    case INTERVAL: return value.type == SQLITE_TEXT;
    case DATE: return false;
    case CODE:
    case INT16:
      return value.type == SQLITE_INTEGER && value.integer >= INT16_MIN &&
             value.integer <= INT16_MAX;
    default:
      return value.type == SQLITE_INTEGER && value.integer >= INT32_MIN &&
             value.integer <= INT32_MAX;
  }
}

std::string describe(const Function& function, const std::vector<Value>& values) {
  std::string out = std::string(function.name) + "(";
  for (std::size_t k = 0; k < values.size(); ++k) {
    const Value& v = values[k];
    if (k > 0) out += ", ";
    switch (v.type) {
      case SQLITE_NULL: out += "NULL"; break;
      case SQLITE_INTEGER: out += std::to_string(v.integer); break;
      case SQLITE_FLOAT: out += std::to_string(v.real); break;
      default: {
        out += v.type == SQLITE_TEXT ? "text of " : "blob of ";
        out += std::to_string(v.bytes.size()) + " bytes '";
        for (std::size_t i = 0; i < std::min<std::size_t>(v.bytes.size(), 24); ++i) {
          const unsigned char c = static_cast<unsigned char>(v.bytes[i]);
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02x", c);
          out += escaped;
        }
        out += "'";
      }
    }
  }
  return out + ")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Database database;
  Reader in(data, size);
  const std::size_t index = static_cast<std::size_t>(in.bytes(1)) % FUNCTION_COUNT;
  const Function& function = FUNCTIONS[index];
  sqlite3_stmt* statement = database.statements[index];

  std::vector<Value> values;
  bool anyNull = false;
  bool integerForm = true;
  for (int k = 0; k < function.count; ++k) {
    values.push_back(readArgument(in));
    bind(statement, k + 1, values.back());
    anyNull = anyNull || values.back().type == SQLITE_NULL;
    integerForm = integerForm && fits(values.back(), function.parameters[k]);
  }
  const std::string call = describe(function, values);

  const int rc = sqlite3_step(statement);
  LAW(rc == SQLITE_ROW || rc == SQLITE_ERROR, "%s: sqlite3_step gave %d (%s)", call.c_str(), rc,
      sqlite3_errmsg(database.db));
  if (rc == SQLITE_ERROR) {
    const char* message = sqlite3_errmsg(database.db);
    LAW(isUtf8(reinterpret_cast<const unsigned char*>(message), std::strlen(message)),
        "%s: the error message is no valid UTF-8: %s", call.c_str(), message);
    LAW(!anyNull, "%s: an error for a NULL argument: %s", call.c_str(), message);
  }
  const int type = rc == SQLITE_ROW ? sqlite3_column_type(statement, 0) : SQLITE_NULL;
  const sqlite3_int64 result = rc == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
  const std::string resultText =
      type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
  if (rc == SQLITE_ROW) {
    LAW(!anyNull || type == SQLITE_NULL, "%s: a NULL argument gave no NULL", call.c_str());
    LAW(sqlite3_step(statement) == SQLITE_DONE, "%s: more than one row", call.c_str());
  }
  const std::string message = rc == SQLITE_ERROR ? sqlite3_errmsg(database.db) : "";
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (anyNull || !integerForm) return 0;

  if (function.answers == nullptr) {
    // LONGTODATE(serial): the date text of the export's record, NULL for a
    // serial it rejects.
    const std::optional<std::string> want = dateText(static_cast<std::int32_t>(values[0].integer));
    LAW(rc == SQLITE_ROW &&
            (want ? type == SQLITE_TEXT && resultText == *want : type == SQLITE_NULL),
        "%s gave '%s', not '%s' %s", call.c_str(), resultText.c_str(),
        want ? want->c_str() : "NULL", message.c_str());
    return 0;
  }

  Call arguments;
  for (int k = 0; k < function.count; ++k) {
    if (function.parameters[k] == INTERVAL) {
      const std::string& text = values[k].bytes;
      arguments.interval = {text.c_str(), text.find('\0') != std::string::npos,
                            interval_code_of_name(text.data(), text.size(), function.reading)};
    } else {
      arguments.numbers[k] = values[k].integer;
    }
  }
  const Answers answers = function.answers(arguments);
  if (rc == SQLITE_ERROR) {
    LAW(answers.errorAllowed, "%s: an SQL error for a well-formed call: %s", call.c_str(),
        message.c_str());
    return 0;
  }
  LAW(type == SQLITE_INTEGER && ((answers.first && result == *answers.first) ||
                                 (answers.second && result == *answers.second)),
      "%s gave %lld (type %d), not the export's %lld or %lld", call.c_str(),
      static_cast<long long>(result), type, static_cast<long long>(answers.first.value_or(-1)),
      static_cast<long long>(answers.second.value_or(-1)));
  return 0;
}
