# Cross build for IBM Z Linux (64-bit, big-endian) with Debian's
# g++-s390x-linux-gnu; its tests run under qemu-s390x (qemu-user).
#   cmake --workflow --preset linux-s390x
set(MIRVAL16_LINUX_ARCH s390x)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross-common.cmake")
