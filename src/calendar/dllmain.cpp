// The loader's initialisation call on Windows: DllMain.  Attaching to a
// process reaches LIBMAIN, whose result (1) tells the loader that the load
// succeeded; for the other reasons (thread attach and detach, process
// detach) nothing of the library's own runs.  The ELF systems have their
// constructor in load_elf.cpp.
#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>

#  include <cstdint>

#  include "mirval16.h"

namespace {
// LIBMAIN takes a 16-bit instance handle: the low 16 bits of the module's.
constexpr std::uintptr_t LOW16BITS = 0xFFFF;
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason != DLL_PROCESS_ATTACH) {
    return TRUE;
  }
  const auto handle =
      static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(instance) & LOW16BITS);
  return LIBMAIN(handle, 0, 0, nullptr);  // 1
}
#endif
