// The loader's initialisation call on ELF systems: a constructor of the
// library that runs once when it is loaded.  Nothing runs at unload.
#include "mirval16.h"

#if defined(__ELF__)
namespace {
[[gnu::constructor]] void onLoad() noexcept { LIBMAIN(0, 0, 0, nullptr); }
}  // namespace
#endif
