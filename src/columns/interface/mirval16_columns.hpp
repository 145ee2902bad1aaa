// mirval16_columns.hpp - the column kernels, for the hosts that run the
// exports over whole arrays (the Python module's ufuncs, the WebAssembly
// module's column functions).  The one header of the kernels that a host
// includes: the rest of src/columns/ is theirs alone, and a host puts only
// this folder on its include path (the CMake target mirval16_columns
// carries it and the kernels' objects).  C++20; the kernels allocate
// nothing, throw nothing and need no C++ run-time library.
//
// What every kernel promises:
//   - Each element's answer is the export's own for those inputs, for
//     every value of every input: serials outside the range, numbers at
//     the ends of int32_t, codes that name no interval (an unknown code
//     answers 0 for every element, as the export does).
//   - Every array holds count elements; the kernel reads and writes
//     exactly those, none beyond (a column of count elements may end at
//     the last byte of a page).  count may be any number, 0 included (then
//     nothing is read or written, and the pointers may be null).
//   - An output may be the same array as an input of its type (NumPy's
//     out= on an input); arrays that overlap otherwise are not allowed.
//   - A kernel runs its column in blocks of BLOCKLENGTH elements, and a
//     last, shorter block through a zero-padded copy, with the same
//     instructions: the tail costs a copy but no other code.  A host that
//     cuts a column into chunks makes them whole blocks (a multiple of
//     BLOCKLENGTH) so that only the column's own tail is short.
//   - Interval codes, and a number or a serial that is the same for every
//     element, are passed once, as a value; a kernel that takes them per
//     element says so (addEach).
//   - No state: a kernel touches nothing of the library (not even the
//     month-length table that the exports build on first use) and keeps
//     no pointer, so any number of threads may run kernels at once.
//
// Paths.  The same kernels are built for several instruction sets, each a
// table of Kernels.  bestKernels() is the widest one that this build and
// this CPU (with its operating system) run, found on the first call and
// the same afterwards; kernelsOf(path) gives one path, or nullptr, for
// tests and benchmarks that compare paths.
//
//     const mirval16::columns::Kernels& kernels = mirval16::columns::bestKernels();
//     kernels.years(serials, years, count);          // LNGYEAR of each
//     kernels.add(IV_MONTH, 1, serials, out, count);  // LNGDATEADD2(IV_MONTH, 1, s)
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirval16 {
namespace columns {

// The elements that a kernel runs at once: a multiple of the widest vector
// (16 lanes of 32 bits in AVX-512), small enough for a block of every
// operand and answer to stay in the first-level cache.
inline constexpr std::size_t BLOCKLENGTH = 64;

// The kernels of one path.  Each path's table is filled by member name
// (designated initialisers), so a kernel cannot land in another's slot by
// its position.
struct Kernels {
  // LNGYEAR, LNGMONTH, LNGDAY of each serial.
  void (*years)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  void (*months)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  void (*days)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  // LNGDATEPART2(code, serial) of each serial.
  void (*parts)(std::int16_t code, const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept;
  // LNGDATESERIAL(year, month, day), which is DATETOLONG of the record.
  void (*serialsOfDates)(const std::int16_t* years, const std::int16_t* months, const std::int16_t* days,
                         std::int32_t* out, std::size_t count) noexcept;
  // LNGDATEADD2(code, number, serial): one number for every element, or
  // a number each (numbers[i] with serials[i]).
  void (*add)(std::int16_t code, std::int32_t number, const std::int32_t* serials, std::int32_t* out,
              std::size_t count) noexcept;
  void (*addEach)(std::int16_t code, const std::int32_t* numbers, const std::int32_t* serials, std::int32_t* out,
                  std::size_t count) noexcept;
  // LNGDATEDIFF2(code, serial1, serial2): two columns, or one serial
  // against a column on either side (From: serial1 is the one value; To:
  // serial2 is).
  void (*differences)(std::int16_t code, const std::int32_t* serials1, const std::int32_t* serials2,
                      std::int32_t* out, std::size_t count) noexcept;
  void (*differencesFrom)(std::int16_t code, std::int32_t serial1, const std::int32_t* serials2, std::int32_t* out,
                          std::size_t count) noexcept;
  void (*differencesTo)(std::int16_t code, const std::int32_t* serials1, std::int32_t serial2, std::int32_t* out,
                        std::size_t count) noexcept;
};

// The instruction sets that the kernels are built for.  x86-64 has three:
// the baseline (SSE2, which every x86-64 has), AVX2, and AVX-512 (F, VL,
// BW and DQ, as in every CPU that has AVX-512 at all since Skylake-SP).
// Every other architecture has the baseline only.
enum class Path { BASELINE, AVX2, AVX512 };
inline constexpr Path PATHS[] = {Path::BASELINE, Path::AVX2, Path::AVX512};

// The name of a path: "baseline", "avx2", "avx512".
const char* nameOf(Path path) noexcept;

// The kernels of a path, or nullptr when this build or this CPU cannot
// run it.  The baseline is always there.
const Kernels* kernelsOf(Path path) noexcept;

// The kernels of the widest path this CPU runs: the last of PATHS that
// kernelsOf gives.
const Kernels& bestKernels() noexcept;

}  // namespace columns
}  // namespace mirval16
