# Cross build of MIRVAL16.DLL for 32-bit Windows (exports use __stdcall) with MinGW-w64
# (Debian: g++-mingw-w64-i686-posix).
#   cmake --preset windows-i686
set(MIRVAL16_MINGW_ARCH i686)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake")
