// The tables of the kernels' paths (mirval16_columns.hpp), for the
// sources of src/columns/ that define and choose them.
//
// What is generated and what is written by hand:
//   - Every kernel of every path is first the same C++ (path.hpp), the
//     element rules of parts.hpp, adding.hpp and counting.hpp run over a
//     column in blocks (lanes.hpp).  Each path's source compiles it with
//     its instruction set as a function attribute (gnu::target), and the
//     compiler vectorises the block loops for that set: SSE2 for the
//     x86-64 baseline (which runs the scalar twins of scalar_rules.hpp,
//     faster there), AVX2, AVX-512, and each other architecture's own
//     baseline (NEON on aarch64).
//   - Four AVX2 kernels are written by hand with intrinsics
//     (avx2_parts.hpp): the year and the day of a serial, its week of
//     year, and adding months, quarters or years to a column.  avx2.cpp
//     puts them in its table in place of the generated ones; the
//     design note (DESIGN.md) says why.
//   - On wasm32 with SIMD128 (the WebAssembly module of js/) the baseline
//     is compiled for WebAssembly's 128-bit vectors, and five kernels are
//     written by hand with wasm_simd128.h (simd128_parts.hpp): the year,
//     the month and the day of a serial, its week of year and its
//     weekday.
//     baseline.cpp puts them in its table there; DESIGN.md says why.
//   - The path is chosen at run time by __builtin_cpu_supports
//     (dispatch.cpp).
//
// No SIMD library: the element rules are plain integer code that the
// compiler vectorises as it is, whereas a library of vector types would
// have every rule rewritten in them (twice the code to keep exact) and be
// one more dependency of every build of the Python module.
#pragma once

#include "mirval16_columns.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#  define MIRVAL16_COLUMNS_X86_PATHS 1
#else
#  define MIRVAL16_COLUMNS_X86_PATHS 0
#endif

namespace mirval16 {
namespace columns {

extern const Kernels BASELINEKERNELS;
#if MIRVAL16_COLUMNS_X86_PATHS
extern const Kernels AVX2KERNELS;
extern const Kernels AVX512KERNELS;
#endif

}  // namespace columns
}  // namespace mirval16
