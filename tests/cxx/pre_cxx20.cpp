// Compiled as C++17 by CheckPreCxx20.cmake: the C++ header stops the build
// with one message that names what is missing.
#include "mirval16.hpp"
