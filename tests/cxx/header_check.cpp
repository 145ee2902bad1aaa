// Compiled with -Werror and every warning the build knows: the C++ header
// stands on its own (nothing included before it) and is clean.
#include "mirval16.hpp"
#include "mirval16.hpp"  // and guarded

int mirval16_cxx_header_check();

int mirval16_cxx_header_check() {
  const auto serial = mirval16::serial_of(std::int16_t{2000}, std::int16_t{2}, std::int16_t{29});
  return serial.value_or(0) + static_cast<int>(mirval16::interval::quarter);
}
