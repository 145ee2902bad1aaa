// datetime64 values of a unit finer than a day (hours .. picoseconds), as
// the int64 ticks NumPy and pandas keep them: each value's date as a
// serial, and a serial back to ticks with the time of day of the value it
// came from, without a detour through datetime64[D].
//
// A value of t ticks, at p ticks per day, lies on the day floor(t / p)
// after 1970-01-01 (the serial SERIALOFEPOCH) at the time of day
// t - floor(t / p) * p, in [0, p - 1].  NaT is the least int64, which
// for picoseconds would be 1969-09-16 (floor(INT64_MIN / p) = -107): it
// is told apart before any division.
//
// The divisor is a constant for each unit NumPy has (ticksByUnit), so that
// the compiler turns the divisions into multiplications.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>

#include "column_loops.hpp"
#include "loops.hpp"
#include "mirval16.h"

namespace mirval16_python {

// Ticks per day of the units of datetime64 finer than a day.
inline constexpr int64_t HOURS_PER_DAY = 24;
inline constexpr int64_t MINUTES_PER_DAY = 60 * HOURS_PER_DAY;                 // 1440
inline constexpr int64_t SECONDS_PER_DAY = 60 * MINUTES_PER_DAY;               // 86400
inline constexpr int64_t MILLISECONDS_PER_DAY = 1000 * SECONDS_PER_DAY;        // 8.64e7
inline constexpr int64_t MICROSECONDS_PER_DAY = 1000 * MILLISECONDS_PER_DAY;   // 8.64e10
inline constexpr int64_t NANOSECONDS_PER_DAY = 1000 * MICROSECONDS_PER_DAY;    // 8.64e13
inline constexpr int64_t PICOSECONDS_PER_DAY = 1000 * NANOSECONDS_PER_DAY;     // 8.64e16
// Femtoseconds (8.64e19 a day) no longer fit an int64: datetime64[fs] and
// [as] hold only the hours around 1970-01-01, and the package refuses them.
static_assert(PICOSECONDS_PER_DAY > std::numeric_limits<int64_t>::max() / 1000, "femtoseconds per day overflow an int64");

// No value of a unit up to microseconds on a day with a serial overflows.
static_assert((LASTSERIAL - SERIALOFEPOCH + 1) * MICROSECONDS_PER_DAY < std::numeric_limits<int64_t>::max() / 10);

// A divisor known when compiling (Fixed) or only when running (Runtime).
template <int64_t PerDay>
struct Fixed {
  static_assert(PerDay >= 1);
  constexpr int64_t operator()() const noexcept { return PerDay; }
};
struct Runtime {
  int64_t perDay;  // [1, INT64_MAX]
  int64_t operator()() const noexcept { return perDay; }
};

// body(unit) with unit the divisor of perDay (>= 1), a constant where it
// is that of a unit of datetime64.
template <typename Body>
inline void ticksByUnit(int64_t perDay, Body body) {
  switch (perDay) {
    case HOURS_PER_DAY: body(Fixed<HOURS_PER_DAY>{}); return;
    case MINUTES_PER_DAY: body(Fixed<MINUTES_PER_DAY>{}); return;
    case SECONDS_PER_DAY: body(Fixed<SECONDS_PER_DAY>{}); return;
    case MILLISECONDS_PER_DAY: body(Fixed<MILLISECONDS_PER_DAY>{}); return;
    case MICROSECONDS_PER_DAY: body(Fixed<MICROSECONDS_PER_DAY>{}); return;
    case NANOSECONDS_PER_DAY: body(Fixed<NANOSECONDS_PER_DAY>{}); return;
    case PICOSECONDS_PER_DAY: body(Fixed<PICOSECONDS_PER_DAY>{}); return;
    default: body(Runtime{perDay}); return;
  }
}

// floor(ticks / perDay): the day of the value, counted from 1970-01-01.
inline int64_t dayOfTicks(int64_t ticks, int64_t perDay) noexcept {  // perDay >= 1
  const int64_t quotient = ticks / perDay;   // truncated: [INT64_MIN / perDay, INT64_MAX / perDay]
  const int64_t remainder = ticks % perDay;  // (-perDay, perDay), the sign of ticks
  return remainder < 0 ? quotient - 1 : quotient;
}

// ticks - floor(ticks / perDay) * perDay: the time of day, [0, perDay - 1].
inline int64_t timeOfTicks(int64_t ticks, int64_t perDay) noexcept {
  const int64_t remainder = ticks % perDay;  // (-perDay, perDay)
  return remainder < 0 ? remainder + perDay : remainder;
}

// The serial of the day a value lies on; 0 for NaT and a day without one.
inline int32_t serialOfTicks(int64_t ticks, int64_t perDay) noexcept {
  return ticks == NOTATIME ? int32_t{0} : serialOfDays(dayOfTicks(ticks, perDay));
}

// The value at timeOfDay (in [0, perDay - 1]) of the day serial: NaT
// when serial names no date, or when the value does not fit an int64 (or
// would be the int64 of NaT), and then fits becomes false.
inline int64_t ticksOfSerial(int32_t serial, int64_t timeOfDay, int64_t perDay, bool& fits) noexcept {
  const int64_t days = daysOfSerial(serial);  // [1 - 25569, 9999999 - 25569] or NaT
  if (days == NOTATIME) return NOTATIME;
  if (perDay <= MICROSECONDS_PER_DAY) return days * perDay + timeOfDay;  // |days * perDay| < 8.7e17: no overflow
  // days * perDay + timeOfDay in [INT64_MIN + 1, INT64_MAX], told by
  // divisions that cannot overflow.  Above: days <= floor((MOST - t) / p),
  // truncation being the floor there.  Below: days >= ceil((LEAST - t) / p),
  // where LEAST - t would overflow: with LEAST = q p + r (q, r truncated,
  // r in (-p, 0]), it is q + ceil((r - t) / p), and r - t in (-2p, 0]
  // makes that ceiling 0 or -1.
  constexpr int64_t LEAST = std::numeric_limits<int64_t>::min() + 1;
  constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
  bool inRange;
  if (days >= 0) {
    inRange = days <= (MOST - timeOfDay) / perDay;
  } else {
    const int64_t below = LEAST % perDay - timeOfDay;  // (-2 perDay, 0]
    inRange = days >= LEAST / perDay + (below > -perDay ? 0 : -1);
  }
  if (!inRange) {
    fits = false;
    return NOTATIME;
  }
  return days * perDay + timeOfDay;
}

// ticks_to_serial(ticks, ticks_per_day) -> int32: the ufunc loop.
inline void ticksToSerialLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  const npy_intp count = dimensions[0];
  const char* in = args[0];
  const char* perDays = args[1];
  char* out = args[2];
  if (steps[1] == 0 && load<int64_t>(perDays) >= 1) {
    ticksByUnit(load<int64_t>(perDays), [&](auto unit) {
      if (steps[0] == sizeof(int64_t) && steps[2] == sizeof(int32_t)) {  // contiguous: plain pointers
        const int64_t* __restrict ticks = reinterpret_cast<const int64_t*>(in);
        int32_t* __restrict serials = reinterpret_cast<int32_t*>(out);
        for (npy_intp i = 0; i < count; ++i) serials[i] = serialOfTicks(ticks[i], unit());
        return;
      }
      for (npy_intp i = 0; i < count; ++i, in += steps[0], out += steps[2]) {
        store<int32_t>(out, serialOfTicks(load<int64_t>(in), unit()));
      }
    });
    return;
  }
  for (npy_intp i = 0; i < count; ++i, in += steps[0], perDays += steps[1], out += steps[2]) {
    const int64_t perDay = load<int64_t>(perDays);
    store<int32_t>(out, perDay >= 1 ? serialOfTicks(load<int64_t>(in), perDay) : int32_t{0});
  }
}

// serial_to_ticks(serial, ticks, ticks_per_day) -> int64: the day serial
// at the time of day of ticks; NaT where serial names no date or the
// value does not fit (the caller tells the two apart by the serials).
inline void serialToTicksLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void*) {
  const npy_intp count = dimensions[0];
  const char* serials = args[0];
  const char* ticks = args[1];
  const char* perDays = args[2];
  char* out = args[3];
  bool fits = true;  // not reported: the caller compares with the serials
  if (steps[2] == 0 && load<int64_t>(perDays) >= 1) {
    ticksByUnit(load<int64_t>(perDays), [&](auto unit) {
      for (npy_intp i = 0; i < count; ++i, serials += steps[0], ticks += steps[1], out += steps[3]) {
        store<int64_t>(out, ticksOfSerial(load<int32_t>(serials), timeOfTicks(load<int64_t>(ticks), unit()), unit(),
                                          fits));
      }
    });
    return;
  }
  for (npy_intp i = 0; i < count;
       ++i, serials += steps[0], ticks += steps[1], perDays += steps[2], out += steps[3]) {
    const int64_t perDay = load<int64_t>(perDays);
    store<int64_t>(out, perDay >= 1 ? ticksOfSerial(load<int32_t>(serials), timeOfTicks(load<int64_t>(ticks), perDay),
                                                    perDay, fits)
                                    : NOTATIME);
  }
}

// day * perDay (perDay >= 1), clamped to the int64s.
inline int64_t clampedProduct(int64_t day, int64_t perDay) noexcept {
  if (day > std::numeric_limits<int64_t>::max() / perDay) return std::numeric_limits<int64_t>::max();
  if (day < std::numeric_limits<int64_t>::min() / perDay) return std::numeric_limits<int64_t>::min();
  return day * perDay;  // within the int64s: |day| <= |INT64 bound| / perDay
}

// The last tick of day, (day + 1) * perDay - 1 (perDay >= 1), clamped to
// the int64s: the least int64 (below every value) where the day ends
// before the int64s begin.
inline int64_t lastTickOf(int64_t day, int64_t perDay) noexcept {  // |day| < 2^35
  constexpr int64_t LEAST = std::numeric_limits<int64_t>::min();
  const int64_t next = day + 1;
  if (next > std::numeric_limits<int64_t>::max() / perDay) return std::numeric_limits<int64_t>::max();
  if (next < LEAST / perDay) return LEAST;
  return std::max(next * perDay, LEAST + 1) - 1;  // next * perDay in [INT64_MIN, INT64_MAX]
}

// The days that LNGDATEADD2 adds for code, per number: 1 for the day, the
// weekday and the day of year, 7 for the week; 0 for the other codes.
inline int64_t daysPerNumber(int code) noexcept {
  switch (code) {
    case IV_DAY: case IV_WEEKDAY: case IV_DAYOFYEAR: return 1;
    case IV_WEEK: return 7;
    default: return 0;
  }
}

// out[i] = in[i] + step where in[i] is in [from, to] (where that sum is an
// int64), else NaT; false when a value in [answeredFrom, answeredTo] is
// not in [from, to] (its answer was lost).  Compiled for AVX2 too where
// the loader picks a function by the CPU (GNU ifunc): the 64-bit
// comparisons then take four values at a time.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
inline bool moveTicks(const int64_t* __restrict in, int64_t* __restrict out, npy_intp total, int64_t from, int64_t to,
                      int64_t step, int64_t answeredFrom, int64_t answeredTo) noexcept {
  int64_t lost = 0;
  for (npy_intp i = 0; i < total; ++i) {
    const int64_t value = in[i];
    const bool moves = value >= from && value <= to;
    lost |= !moves && value >= answeredFrom && value <= answeredTo;
    // Unsigned: the sum of a value that does not move may wrap, and is not used.
    const int64_t moved = static_cast<int64_t>(static_cast<uint64_t>(value) + static_cast<uint64_t>(step));
    out[i] = moves ? moved : NOTATIME;
  }
  return lost == 0;
}

// Days added to values of a fixed unit: LNGDATEADD2 answers serial + days
// where that lies in 1 .. MIRVAL16_MAXSERIAL (and 0 elsewhere), so a value
// whose serial is s in 1 .. LASTSERIAL moves by days * perDay ticks
// exactly when s + days is in range, and only the bounds of its ticks need
// working out, once: then one comparison and one addition per value, in
// which the unit plays no part (perDay >= 1).
inline bool addDaysToTicks(const int64_t* in, int64_t* out, npy_intp total, int64_t days, int64_t perDay) noexcept {
  constexpr int64_t LEAST = std::numeric_limits<int64_t>::min() + 1;  // NaT is never a value
  constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
  // The days (from 1970-01-01) whose values have an answer: |days| <=
  // 7 * 2^31, so these are far within the int64s.
  const int64_t firstDay = std::max<int64_t>(FIRSTSERIAL, FIRSTSERIAL - days) - SERIALOFEPOCH;
  const int64_t lastDay = std::min<int64_t>(LASTSERIAL, MIRVAL16_MAXSERIAL - days) - SERIALOFEPOCH;
  // Their ticks, within those of an int64: [answeredLow, answeredHigh]
  // (the last tick of the last day).
  const int64_t answeredLow = std::max(clampedProduct(firstDay, perDay), LEAST);
  const int64_t answeredHigh = lastTickOf(lastDay, perDay);
  // The values whose answer, value + move, is an int64 too (NaT excluded).
  const int64_t move = clampedProduct(days, perDay);
  const bool moveFits = move != MOST && move != std::numeric_limits<int64_t>::min();
  const int64_t low = std::max(answeredLow, move >= 0 ? LEAST : LEAST - move);  // LEAST - move <= 0 then
  const int64_t high = std::min(answeredHigh, move >= 0 ? MOST - move : MOST);
  // Empty ranges as [1, 0], which no value is in.
  const bool none = !moveFits || low > high;
  const bool noAnswer = answeredLow > answeredHigh;
  return moveTicks(in, out, total, none ? 1 : low, none ? 0 : high, none ? 0 : move, noAnswer ? 1 : answeredLow,
                   noAnswer ? 0 : answeredHigh);
}

// add_to_ticks(code, number, ticks, ticks_per_day) -> (int64 array, fits):
// LNGDATEADD2(code, number, .) on the date of each value of the int64
// array ticks (C-contiguous), the time of day kept: days in one pass of
// additions (addDaysToTicks), months, quarters and years a chunk at a
// time through the column kernel.  NaT where a value has no serial (NaT
// included), where the export answers 0, and where the answer does not
// fit the unit; fits says whether no answer was lost so.
inline PyObject* addToTicks(PyObject*, PyObject* args) {
  int code;
  int number;
  PyArrayObject* ticks;
  long long perDay;
  if (!PyArg_ParseTuple(args, "iiO!L:add_to_ticks", &code, &number, &PyArray_Type, &ticks, &perDay)) {
    return nullptr;
  }
  if (PyArray_TYPE(ticks) != NPY_INT64 || !PyArray_IS_C_CONTIGUOUS(ticks) || !PyArray_ISALIGNED(ticks) ||
      perDay < 1 || code < INT16_MIN || code > INT16_MAX) {
    PyErr_SetString(PyExc_ValueError, "add_to_ticks takes an aligned C-contiguous int64 array and ticks_per_day >= 1");
    return nullptr;
  }
  PyArrayObject* result = reinterpret_cast<PyArrayObject*>(
      PyArray_SimpleNew(PyArray_NDIM(ticks), PyArray_DIMS(ticks), NPY_INT64));
  if (result == nullptr) return nullptr;  // LCOV_EXCL_BR_LINE: an allocation failure
  const int64_t* in = static_cast<const int64_t*>(PyArray_DATA(ticks));
  int64_t* out = static_cast<int64_t*>(PyArray_DATA(result));
  const npy_intp total = PyArray_SIZE(ticks);
  const auto& kernels = columnloops::loopKernels();
  const int64_t days = daysPerNumber(code) * int64_t{number};  // |days| <= 7 * 2^31
  bool fits = true;
  Py_BEGIN_ALLOW_THREADS
  if (daysPerNumber(code) != 0) {
    fits = addDaysToTicks(in, out, total, days, static_cast<int64_t>(perDay));
  } else {
    ticksByUnit(static_cast<int64_t>(perDay), [&](auto unit) {
      int32_t serials[columnloops::CHUNK];
      int32_t answers[columnloops::CHUNK];
      int64_t times[columnloops::CHUNK];
      for (npy_intp start = 0; start < total; start += columnloops::CHUNK) {
        const npy_intp count = total - start < columnloops::CHUNK ? total - start : columnloops::CHUNK;  // [1, CHUNK]
        for (npy_intp i = 0; i < count; ++i) {
          const int64_t value = in[start + i];
          serials[i] = serialOfTicks(value, unit());
          times[i] = timeOfTicks(value, unit());
        }
        kernels.add(static_cast<int16_t>(code), number, serials, answers, static_cast<std::size_t>(count));
        for (npy_intp i = 0; i < count; ++i) {
          // No answer for a value without a serial: not the months added to 1899-12-30.
          const int32_t answer = serials[i] == 0 ? 0 : answers[i];
          out[start + i] = ticksOfSerial(answer, times[i], unit(), fits);
        }
      }
    });
  }
  Py_END_ALLOW_THREADS
  return Py_BuildValue("NO", result, fits ? Py_True : Py_False);
}

}  // namespace mirval16_python
