// A C++17 program of the C header, built against an installed MIRVAL16:
// linking mirval16::mirval16 leaves it C++17.
#include <cstdio>

#include <mirval16.h>

static_assert(__cplusplus == 201703L, "mirval16::mirval16 must not change the C++ standard");

int main() {
  const DATEREC leapDay = {2000, 2, 29, 0};
  DATEREC back = {0, 0, 0, 0};
  const int32_t serial = DATETOLONG(&leapDay);
  const int16_t converted = LONGTODATE(serial, &back);
  std::printf("2000-02-29 -> %ld -> %04d-%02d-%02d weekday %d flag %d\n", static_cast<long>(serial),
              back.YEAR, back.MONTH, back.DAY, back.WEEKDAY, converted == MIRVAL16_TRUE ? -1 : 0);
  return 0;
}
