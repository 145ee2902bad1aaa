// LIBMAIN: the start-up entry that the loader's initialisation call reaches.
#include "monthdays.hpp"

namespace {
constexpr int16_t INITIALISED = 1;  // tells the loader that the load succeeded
}

int16_t MIRVAL16_CALL LIBMAIN(uint16_t /*instance*/, uint16_t /*dataSegment*/,
                              uint16_t /*heapSize*/,
                              const char* /*commandLine*/) MIRVAL16_NOEXCEPT {
  mirval16::INITCONSTANTS();
  return INITIALISED;
}
