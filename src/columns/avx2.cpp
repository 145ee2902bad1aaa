// The column kernels for x86-64 CPUs with AVX2 (8 lanes of 32 bits).
#include "columns/paths.hpp"

#if MIRVAL16_COLUMNS_X86_PATHS
#  define MIRVAL16_COLUMNS_TARGET [[gnu::flatten, gnu::target("avx2")]]
#  define MIRVAL16_COLUMNS_TABLE AVX2KERNELS
#  define MIRVAL16_COLUMNS_RULES columns
#  include "columns/avx2_parts.hpp"
#  define MIRVAL16_COLUMNS_YEARS yearsByHand
#  define MIRVAL16_COLUMNS_DAYS daysByHand
#  define MIRVAL16_COLUMNS_WEEKS weeksByHand
#  define MIRVAL16_COLUMNS_MONTHMOVES monthMovesByHand
#  include "columns/path.hpp"
#endif
