// The C header alone, compiled as C++17 with -Werror and every warning the
// build knows: a C++ host older than C++20 keeps the C interface.
#include "mirval16.h"

static_assert(__cplusplus == 201703L, "compiled as C++17");

int mirval16_cxx17_header_check();

int mirval16_cxx17_header_check() {
  const DATEREC date = {2000, 2, 29, 0};
  return DATETOLONG(&date) + IV_QUARTER + MIRVAL16_TRUE + MIRVAL16_FALSE;
}
