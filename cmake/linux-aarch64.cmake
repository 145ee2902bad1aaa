# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu; its
# tests run under qemu-aarch64 (qemu-user).
#   cmake --workflow --preset linux-aarch64
set(MIRVAL16_LINUX_ARCH aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross-common.cmake")
