# Shared part of the Linux cross toolchain files: set MIRVAL16_LINUX_ARCH
# (the processor, as the GNU triplet names it: aarch64, s390x) and include
# this file.  Uses Debian's cross compilers (g++-<arch>-linux-gnu), their
# binutils, and qemu-user to run what is built (tests, tool, consumers):
# CMAKE_CROSSCOMPILING_EMULATOR is put in front of every test command that
# runs a program of the target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${MIRVAL16_LINUX_ARCH})

set(MIRVAL16_LINUX_TRIPLET ${MIRVAL16_LINUX_ARCH}-linux-gnu)
# The target's C library, dynamic loader and libstdc++ (Debian:
# libc6-<arch>-cross, libstdc++6-<arch>-cross).
set(MIRVAL16_LINUX_SYSROOT /usr/${MIRVAL16_LINUX_TRIPLET})
set(CMAKE_C_COMPILER ${MIRVAL16_LINUX_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MIRVAL16_LINUX_TRIPLET}-g++)
# Searches look under the target's root only; roots given on the command
# line (-DCMAKE_FIND_ROOT_PATH=<installed tree>) are kept.
list(APPEND CMAKE_FIND_ROOT_PATH ${MIRVAL16_LINUX_SYSROOT})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross binutils (binutils-<arch>-linux-gnu): the export and import
# checks read the target's symbol tables with its own nm.
foreach(tool AR NM OBJDUMP OBJCOPY RANLIB READELF STRIP)
  string(TOLOWER ${tool} name)
  find_program(CMAKE_${tool} NAMES ${MIRVAL16_LINUX_TRIPLET}-${name} REQUIRED)
endforeach()

# qemu-<arch> from qemu-user, with -L: the target's dynamic loader and
# shared libraries are looked up under the sysroot first.
find_program(MIRVAL16_QEMU qemu-${MIRVAL16_LINUX_ARCH})
if(MIRVAL16_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${MIRVAL16_QEMU};-L;${MIRVAL16_LINUX_SYSROOT}")
else()
  message(WARNING "qemu-${MIRVAL16_LINUX_ARCH} not found (Debian: qemu-user): "
    "the build works, its tests cannot run")
endif()
