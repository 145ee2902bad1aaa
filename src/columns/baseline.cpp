// The column kernels for the baseline of the architecture: SSE2 on
// x86-64, and every other architecture's own baseline.
#define MIRVAL16_COLUMNS_TARGET [[gnu::flatten]]
#define MIRVAL16_COLUMNS_TABLE BASELINEKERNELS
#include "columns/path.hpp"
