// LAW(condition, format, ...): a law that holds for every input.  A broken
// law prints where and why and aborts, which the fuzzer reports as a crash
// and the replay as a failed test.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LAW(condition, ...)                                                                  \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "broken law at %s:%d: %s\n  ", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, __VA_ARGS__);                                                     \
      std::fprintf(stderr, "\n");                                                            \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)
