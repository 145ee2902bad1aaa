#include "intervals.hpp"

#include "text.hpp"

namespace tool {

namespace {

struct Alias {
  std::string_view name;     // in lower case
  std::string_view library;  // the string given to the library
};

// clang-format off
constexpr Alias ALIASES[] = {
    {"year", "YYYY"},      {"years", "YYYY"},
    {"quarter", "Q"},      {"quarters", "Q"},
    {"month", "M"},        {"months", "M"},
    {"week", "WW"},        {"weeks", "WW"},
    {"day", "D"},          {"days", "D"},
    {"weekday", "W"},      {"weekdays", "W"},
    {"dayofyear", "Y"},    {"daysofyear", "Y"},
};
// clang-format on

}  // namespace

std::string_view libraryInterval(std::string_view text) noexcept {
  for (const Alias& alias : ALIASES) {
    if (sameIgnoringCase(text, alias.name)) {
      return alias.library;
    }
  }
  return text;
}

}  // namespace tool
