# Build for WebAssembly (wasm32-wasi) with what Debian ships: clang 14,
# lld (wasm-ld), wasi-libc, libc++-14-dev-wasm32 and
# libclang-rt-14-dev-wasm32.  The JavaScript host (js/) links the
# library's objects into mirval16.wasm; its tests run the module in node
# and in headless chromium.
#   cmake --workflow --preset wasm
# cmake/Platform/WASI.cmake describes the platform.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(MIRVAL16_WASM_TRIPLET wasm32-wasi)

find_program(CMAKE_C_COMPILER NAMES clang-14 clang REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_C_COMPILER_TARGET ${MIRVAL16_WASM_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${MIRVAL16_WASM_TRIPLET})
# SIMD128 (128-bit vectors of WebAssembly) in all of the build: the column
# kernels are vectorised for it, and every runtime the package serves
# runs it (Node since 16.4, Chromium since 91, Firefox since 89, Safari
# since 16.4), so there is no build without it.
set(CMAKE_C_FLAGS_INIT "-msimd128 -mbulk-memory")
set(CMAKE_CXX_FLAGS_INIT "-msimd128 -mbulk-memory")
# wasi-libc's headers and libraries (Debian puts them under /usr).
set(CMAKE_SYSROOT /usr)
foreach(tool AR RANLIB NM)
  string(TOLOWER ${tool} name)
  find_program(CMAKE_${tool} NAMES llvm-${name}-14 llvm-${name} REQUIRED)
endforeach()
# A wasm module is no shared library and runs no program of the build.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
