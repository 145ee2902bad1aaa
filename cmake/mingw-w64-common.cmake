# Shared part of the MinGW-w64 toolchain files: set MIRVAL16_MINGW_ARCH
# (x86_64 or i686) and include this file.  Uses the compilers with the
# POSIX thread model (Debian: g++-mingw-w64-<arch>-posix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MIRVAL16_MINGW_ARCH})

set(MIRVAL16_MINGW_TRIPLET ${MIRVAL16_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${MIRVAL16_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MIRVAL16_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MIRVAL16_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MIRVAL16_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here (the test hosts, the example) link the compiler's
# runtime statically, so that they run with no MinGW DLL beside them.  The
# DLL does the same (src/CMakeLists.txt).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
