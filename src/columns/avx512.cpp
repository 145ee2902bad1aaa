// The column kernels for x86-64 CPUs with AVX-512 F, VL, BW and DQ (16
// lanes of 32 bits).
#include "columns/paths.hpp"

#if MIRVAL16_COLUMNS_X86_PATHS
// GCC would otherwise keep to 256-bit vectors where its tuning prefers
// them; Clang takes 512 bits for a target without such a tuning.
#  if defined(__clang__)
#    define MIRVAL16_COLUMNS_TARGET [[gnu::flatten, gnu::target("avx512f,avx512vl,avx512bw,avx512dq")]]
#  else
#    define MIRVAL16_COLUMNS_TARGET \
      [[gnu::flatten, gnu::target("avx512f,avx512vl,avx512bw,avx512dq,prefer-vector-width=512")]]
#  endif
#  define MIRVAL16_COLUMNS_TABLE AVX512KERNELS
#  define MIRVAL16_COLUMNS_RULES columns
#  include "columns/path.hpp"
#endif
