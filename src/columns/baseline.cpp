// The column kernels for the baseline of the architecture: SSE2 on
// x86-64, with the element rules of scalar_rules.hpp (which says why),
// and every other architecture's own baseline with the vector rules
// (NEON on aarch64 multiplies and compares 32-bit lanes as they need).
#include "columns/paths.hpp"

#define MIRVAL16_COLUMNS_TARGET [[gnu::flatten]]
#define MIRVAL16_COLUMNS_TABLE BASELINEKERNELS
#if MIRVAL16_COLUMNS_X86_PATHS
#  define MIRVAL16_COLUMNS_RULES columns::scalar
#else
#  define MIRVAL16_COLUMNS_RULES columns
#endif
// WebAssembly with SIMD128 (the build of js/): the year, the month, the
// day, the week of year and the weekday by hand (simd128_parts.hpp says
// why).
#if defined(__wasm_simd128__)
#  include "columns/simd128_parts.hpp"
#  define MIRVAL16_COLUMNS_YEARS yearsBySimd128
#  define MIRVAL16_COLUMNS_MONTHS monthsBySimd128
#  define MIRVAL16_COLUMNS_DAYS daysBySimd128
#  define MIRVAL16_COLUMNS_WEEKS weeksBySimd128
#  define MIRVAL16_COLUMNS_WEEKDAYS weekdaysBySimd128
#endif
#include "columns/path.hpp"
