// columns.cpp - the column forms of mirval16.wasm: the column kernels of
// the library (the same source as the native paths, compiled here for
// wasm32 with SIMD128), one export per kernel, for mirval16.js.
//
// Every pointer is an offset into the module's own memory and every
// column holds count elements; mirval16.js runs a long column through a
// window of that memory, one call per window, and passes a value that is
// the same for every element once (the number of an addition, the serial
// of a difference from one date) or, where no kernel takes it so, written
// over the window's column.  Nothing here allocates or keeps a pointer
// after it returns.  Unknown codes are mirval16.js's to refuse; a kernel
// given one answers 0 for every element, as the export would.
#include <cstddef>
#include <cstdint>

#include "mirval16_columns.hpp"

#define BRIDGE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {
using std::int16_t;
using std::int32_t;
using std::size_t;
using mirval16::columns::bestKernels;
}  // namespace

// out[i] = LNGYEAR, LNGMONTH or LNGDAY of serials[i].
BRIDGE_EXPORT(column_years) void column_years(const int32_t* serials, int16_t* out, size_t count) noexcept {
  bestKernels().years(serials, out, count);
}

BRIDGE_EXPORT(column_months) void column_months(const int32_t* serials, int16_t* out, size_t count) noexcept {
  bestKernels().months(serials, out, count);
}

BRIDGE_EXPORT(column_days) void column_days(const int32_t* serials, int16_t* out, size_t count) noexcept {
  bestKernels().days(serials, out, count);
}

// out[i] = LNGDATEPART2(code, serials[i]).
BRIDGE_EXPORT(column_parts)
void column_parts(int16_t code, const int32_t* serials, int32_t* out, size_t count) noexcept {
  bestKernels().parts(code, serials, out, count);
}

// out[i] = LNGDATESERIAL(years[i], months[i], days[i]).
BRIDGE_EXPORT(column_serials)
void column_serials(const int16_t* years, const int16_t* months, const int16_t* days, int32_t* out,
                    size_t count) noexcept {
  bestKernels().serialsOfDates(years, months, days, out, count);
}

// out[i] = LNGDATEADD2(code, number, serials[i]): one number for the column.
BRIDGE_EXPORT(column_add)
void column_add(int16_t code, int32_t number, const int32_t* serials, int32_t* out, size_t count) noexcept {
  bestKernels().add(code, number, serials, out, count);
}

// out[i] = LNGDATEADD2(code, numbers[i], serials[i]).
BRIDGE_EXPORT(column_add_each)
void column_add_each(int16_t code, const int32_t* numbers, const int32_t* serials, int32_t* out,
                     size_t count) noexcept {
  bestKernels().addEach(code, numbers, serials, out, count);
}

// out[i] = LNGDATEDIFF2(code, serials1[i], serials2[i]), and the same
// from one serial1 or to one serial2.
BRIDGE_EXPORT(column_differences)
void column_differences(int16_t code, const int32_t* serials1, const int32_t* serials2, int32_t* out,
                        size_t count) noexcept {
  bestKernels().differences(code, serials1, serials2, out, count);
}

BRIDGE_EXPORT(column_differences_from)
void column_differences_from(int16_t code, int32_t serial1, const int32_t* serials2, int32_t* out,
                             size_t count) noexcept {
  bestKernels().differencesFrom(code, serial1, serials2, out, count);
}

BRIDGE_EXPORT(column_differences_to)
void column_differences_to(int16_t code, const int32_t* serials1, int32_t serial2, int32_t* out,
                           size_t count) noexcept {
  bestKernels().differencesTo(code, serials1, serial2, out, count);
}
