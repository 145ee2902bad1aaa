// The instruction sets that the column kernels are compiled for, and the
// kernels of each.
//
// x86-64 has three paths: the baseline (SSE2, which every x86-64 has),
// AVX2, and AVX-512 (F, VL, BW and DQ, as in every CPU that has AVX-512
// at all since Skylake-SP).  Every other architecture has the baseline
// only, which its compiler vectorises for the vector unit every such CPU
// has (NEON on aarch64) or leaves scalar.
//
// Each path is the same C++ (path.hpp) compiled with a target attribute,
// which GCC and Clang vectorise for that instruction set, and chosen by
// __builtin_cpu_supports at the first call.  No SIMD library: the
// element rules are plain integer code that the compiler vectorises as
// it is, whereas a library such as Highway would have the rules rewritten
// in its vector types (twice the code to keep exact) and would be one more
// dependency for every build of the Python module, for no path that the
// attributes do not already give.
#pragma once

#include "columns/kernels.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#  define MIRVAL16_COLUMNS_X86_PATHS 1
#else
#  define MIRVAL16_COLUMNS_X86_PATHS 0
#endif

namespace mirval16 {
namespace columns {

enum class Path { BASELINE, AVX2, AVX512 };
inline constexpr Path PATHS[] = {Path::BASELINE, Path::AVX2, Path::AVX512};

// The name of a path, for tests and benchmarks: "baseline", "avx2", "avx512".
const char* nameOf(Path path) noexcept;

// The kernels of a path, or nullptr when this build or this CPU cannot
// run it.  bestKernels() is the last path that this gives.  Tests and
// benchmarks call each path through it.
const Kernels* kernelsOf(Path path) noexcept;

extern const Kernels BASELINEKERNELS;
#if MIRVAL16_COLUMNS_X86_PATHS
extern const Kernels AVX2KERNELS;
extern const Kernels AVX512KERNELS;
#endif

}  // namespace columns
}  // namespace mirval16
