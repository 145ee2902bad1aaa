// The choice of a path at run time: the widest instruction set that both
// this build and the CPU (with its operating system) support.
#include <atomic>

#include "columns/paths.hpp"
#include "mirval16_columns.hpp"

namespace mirval16 {
namespace columns {

const char* nameOf(Path path) noexcept {
  switch (path) {
    case Path::AVX2:
      return "avx2";
    case Path::AVX512:
      return "avx512";
    default:
      return "baseline";
  }
}

const Kernels* kernelsOf(Path path) noexcept {
  switch (path) {  // LCOV_EXCL_BR_LINE: its default, another architecture's (below)
    case Path::BASELINE:
      return &BASELINEKERNELS;
#if MIRVAL16_COLUMNS_X86_PATHS
    // __builtin_cpu_supports reads what the CPU reports, less what the
    // operating system does not save on a context switch (the AVX and
    // AVX-512 register state in XCR0), as the run-time library found it
    // at start-up.
    // (The answer of each is the CPU's: one CPU takes one side only.)
    case Path::AVX2:
      return __builtin_cpu_supports("avx2") ? &AVX2KERNELS : nullptr;  // LCOV_EXCL_BR_LINE: the CPU's
    case Path::AVX512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&  // LCOV_EXCL_BR_LINE
                     __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq")  // LCOV_EXCL_BR_LINE
                 ? &AVX512KERNELS  // LCOV_EXCL_BR_LINE
                 : nullptr;  // LCOV_EXCL_BR_LINE: the CPU's
#endif
    // LCOV_EXCL_START: reached only where the x86 paths are not built
    // (another architecture), for Path::AVX2 and Path::AVX512.
    default:
      return nullptr;
      // LCOV_EXCL_STOP
  }
}

namespace {

// Found on the first call; threads that race to it find the same table
// and store the same pointer, so relaxed ordering suffices (the tables
// are constants, initialised before any code runs).
std::atomic<const Kernels*> chosen{nullptr};

const Kernels* findBest() noexcept {
  const Kernels* best = &BASELINEKERNELS;
  for (const Path path : PATHS) {
    if (const Kernels* kernels = kernelsOf(path)) {  // LCOV_EXCL_BR_LINE: a path this CPU lacks
      best = kernels;
    }
  }
  return best;
}

}  // namespace

const Kernels& bestKernels() noexcept {
  const Kernels* kernels = chosen.load(std::memory_order_relaxed);
  if (kernels == nullptr) [[unlikely]] {
    kernels = findBest();
    chosen.store(kernels, std::memory_order_relaxed);
  }
  return *kernels;
}

}  // namespace columns
}  // namespace mirval16
