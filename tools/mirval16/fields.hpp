// The fields of an input line that holds more than one operand: the runs
// of text between white space (text.hpp's rule), as cut, paste and TSV
// files separate them.
#pragma once

#include <cstddef>
#include <string_view>

namespace tool {

// Stores the first count (>= 1) fields of line in fields[0, count) and returns
// how many line has, [0, MAXLINE / 2 + 1], which may be fewer or more.
// With count 1 the one field is the whole line without the white space
// around it, as an operand is read (so "a b" is one field); 0 when that
// is empty.
std::size_t fieldsOf(std::string_view line, std::size_t count, std::string_view* fields) noexcept;

}  // namespace tool
