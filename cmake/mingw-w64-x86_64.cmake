# Cross build of MIRVAL16.DLL for 64-bit Windows with MinGW-w64
# (Debian: g++-mingw-w64-x86-64-posix).
#   cmake --preset windows-x86_64
set(MIRVAL16_MINGW_ARCH x86_64)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake")
