// The inner loops of the ufuncs: one call of the export per element.
//
// NumPy hands a loop the pointers of its operands (inputs first, then the
// outputs), the element count and each operand's stride in bytes.  Every
// loop reads each input, narrows it to the type of the export's parameter,
// calls the export and stores its answer unchanged.
//
// The loops of the exports that have a column kernel hand their operands
// to it first (columnLoop, column_loops.hpp) and loop themselves only
// where it declines (a column of interval codes); those whose kernel
// takes every call have no element loop (kernelLoop).
//
// Each ufunc has two loops: the narrow one, whose inputs have exactly the
// parameter types, and the wide one, whose inputs are all int64_t, for the
// int64 arrays that NumPy and pandas make by default.  The Python layer
// (mirval16/_arguments.py) has checked that every value fits its
// parameter before it calls a wide loop; should one not fit all the same
// (a caller of mirval16._core itself), the element's answer is the one
// for no date, never that of a wrapped-round value.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/ndarraytypes.h>

#include "mirval16.h"

namespace mirval16_python {

// Narrows value to Parameter.  False when it does not fit; a value that is
// no wider than Parameter always fits.
template <typename Parameter, typename In>
inline bool narrow(In value, Parameter& parameter) noexcept {
  static_assert(std::numeric_limits<In>::is_integer && std::numeric_limits<Parameter>::is_integer);
  if constexpr (sizeof(In) > sizeof(Parameter)) {
    if (value < std::numeric_limits<Parameter>::min() || value > std::numeric_limits<Parameter>::max()) {
      return false;
    }
  }
  parameter = static_cast<Parameter>(value);
  return true;
}

// What a loop reads for a parameter of type Parameter: that type in the
// narrow loop, int64_t in the wide one.
template <bool Wide, typename Parameter>
using Input = std::conditional_t<Wide, int64_t, Parameter>;

// Runs the loop through the column kernel of Export; false when there is
// none for these operands (column_loops.hpp, included at the end).
template <auto Export, bool Wide>
bool columnLoop(char** args, const npy_intp* dimensions, const npy_intp* steps);

template <typename T>
inline T load(const char* address) noexcept {
  return *reinterpret_cast<const T*>(address);
}

template <typename T>
inline void store(char* address, T value) noexcept {
  *reinterpret_cast<T*>(address) = value;
}

// The loop of an export whose column kernel takes every call: LNGYEAR,
// LNGMONTH, LNGDAY, and LNGDATESERIAL (whose kernel DATETOLONG's ufunc
// runs too: that export is DATETOLONG of the same record).
template <auto Export, bool Wide>
void kernelLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  columnLoop<Export, Wide>(args, dimensions, steps);  // true for these: no element loop of their own
}

// result = Export(p0, p1): LNGDATEPART2, whose kernel takes one code.
template <typename Result, typename P0, typename P1, Result (MIRVAL16_CALL *Export)(P0, P1) noexcept,
          bool Wide>
void binaryLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  if (columnLoop<Export, Wide>(args, dimensions, steps)) return;
  const npy_intp count = dimensions[0];
  const char* in0 = args[0];
  const char* in1 = args[1];
  char* out = args[2];
  for (npy_intp i = 0; i < count; ++i, in0 += steps[0], in1 += steps[1], out += steps[2]) {
    P0 p0;
    P1 p1;
    const bool fit = narrow(load<Input<Wide, P0>>(in0), p0) && narrow(load<Input<Wide, P1>>(in1), p1);
    store<Result>(out, fit ? Export(p0, p1) : Result{0});
  }
}

// result = Export(p0, p1, p2): LNGDATEADD2, LNGDATEDIFF2, whose kernels
// take one interval code for the whole loop (a column of codes takes this
// loop).
template <typename Result, typename P0, typename P1, typename P2,
          Result (MIRVAL16_CALL *Export)(P0, P1, P2) noexcept, bool Wide>
void ternaryLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  if (columnLoop<Export, Wide>(args, dimensions, steps)) return;
  const npy_intp count = dimensions[0];
  const char* in0 = args[0];
  const char* in1 = args[1];
  const char* in2 = args[2];
  char* out = args[3];
  for (npy_intp i = 0; i < count;
       ++i, in0 += steps[0], in1 += steps[1], in2 += steps[2], out += steps[3]) {
    P0 p0;
    P1 p1;
    P2 p2;
    const bool fit = narrow(load<Input<Wide, P0>>(in0), p0) && narrow(load<Input<Wide, P1>>(in1), p1) &&
                     narrow(load<Input<Wide, P2>>(in2), p2);
    store<Result>(out, fit ? Export(p0, p1, p2) : Result{0});
  }
}

// LONGTODATE into a fresh zeroed record: year, month, day and weekday.  A
// serial that the export rejects leaves year, month and day 0, and the
// weekday is what the export writes.
template <bool Wide>
void longToDateLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  const npy_intp count = dimensions[0];
  const char* in0 = args[0];
  char* year = args[1];
  char* month = args[2];
  char* day = args[3];
  char* weekday = args[4];
  for (npy_intp i = 0; i < count; ++i, in0 += steps[0], year += steps[1], month += steps[2],
                day += steps[3], weekday += steps[4]) {
    DATEREC record = {0, 0, 0, 0};
    int32_t serial;
    if (narrow(load<Input<Wide, int32_t>>(in0), serial)) {
      LONGTODATE(serial, &record);
    }
    store<int16_t>(year, record.YEAR);
    store<int16_t>(month, record.MONTH);
    store<int16_t>(day, record.DAY);
    store<int16_t>(weekday, record.WEEKDAY);
  }
}

// LNGMDYPARTS: month, day, year and the flag (MIRVAL16_TRUE when the
// serial could not be split).
template <bool Wide>
void mdyPartsLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  const npy_intp count = dimensions[0];
  const char* in0 = args[0];
  char* month = args[1];
  char* day = args[2];
  char* year = args[3];
  char* flag = args[4];
  for (npy_intp i = 0; i < count; ++i, in0 += steps[0], month += steps[1], day += steps[2],
                year += steps[3], flag += steps[4]) {
    int16_t monthOut = 0;
    int16_t dayOut = 0;
    int16_t yearOut = 0;
    int16_t failed = MIRVAL16_TRUE;
    int32_t serial;
    if (narrow(load<Input<Wide, int32_t>>(in0), serial)) {
      failed = LNGMDYPARTS(serial, &monthOut, &dayOut, &yearOut);
    }
    store<int16_t>(month, monthOut);
    store<int16_t>(day, dayOut);
    store<int16_t>(year, yearOut);
    store<int16_t>(flag, failed);
  }
}

}  // namespace mirval16_python

namespace mirval16_python {

// Serials and numpy.datetime64[D], whose value counts the days from
// 1970-01-01.  Serial 1 is 1899-12-31, so 1970-01-01 is the serial
// 1 + the days of 1900 .. 1969 (70 years, 17 of them leap: 1904 .. 1968;
// 1900 is not) + 1 for 1899-12-31 itself.
inline constexpr int64_t SERIALOFEPOCH = 1 + 70 * 365 + 17 + 1;  // 25569
static_assert(SERIALOFEPOCH == 25569, "1970-01-01 is serial 25569");

// The serials that name a date: those that LONGTODATE converts.
inline constexpr int64_t FIRSTSERIAL = MIRVAL16_FIRSTSERIAL;
inline constexpr int64_t LASTSERIAL = MIRVAL16_MAXCONVERTIBLE;  // 29279-01-23

// NaT, numpy's "not a time": the least int64.
inline constexpr int64_t NOTATIME = std::numeric_limits<int64_t>::min();

// datetime64[D] days to serials: 0 for NaT and for a day without a serial.
// This and daysOfSerial run in conversionLoop.
inline int32_t serialOfDays(int64_t days) noexcept {  // days: any int64, NaT included
  // Compared before adding, so that no sum can overflow.
  const bool named = days >= FIRSTSERIAL - SERIALOFEPOCH && days <= LASTSERIAL - SERIALOFEPOCH;
  return named ? static_cast<int32_t>(days + SERIALOFEPOCH) : int32_t{0};  // [0, LASTSERIAL]
}

// Serials to datetime64[D] days: NaT for a serial that names no date.
inline int64_t daysOfSerial(int32_t serial) noexcept {
  const bool named = serial >= FIRSTSERIAL && serial <= LASTSERIAL;
  return named ? int64_t{serial} - SERIALOFEPOCH : NOTATIME;  // [1 - 25569, 9999999 - 25569] or NaT
}

// In to Out by Convert, element by element.  Contiguous operands (NumPy's
// usual case) take a loop over plain pointers, without stride arithmetic;
// any other strides take the loop over byte addresses.
template <typename In, typename Out, Out (*Convert)(In) noexcept>
void conversionLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  const npy_intp count = dimensions[0];
  if (steps[0] == sizeof(In) && steps[1] == sizeof(Out)) {
    const In* __restrict in = reinterpret_cast<const In*>(args[0]);
    Out* __restrict out = reinterpret_cast<Out*>(args[1]);
    for (npy_intp i = 0; i < count; ++i) {
      out[i] = Convert(in[i]);
    }
    return;
  }
  const char* in0 = args[0];
  char* out = args[1];
  for (npy_intp i = 0; i < count; ++i, in0 += steps[0], out += steps[1]) {
    store<Out>(out, Convert(load<In>(in0)));
  }
}

}  // namespace mirval16_python

#include "column_loops.hpp"
