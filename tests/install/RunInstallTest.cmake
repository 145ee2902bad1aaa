# cmake -DBUILD_DIR=<build of the library> -DWORK=<scratch folder>
#       -DCONSUMER=<consumer project> -DLIBDIR=<CMAKE_INSTALL_LIBDIR>
#       -DVARIANT=<shared|static> -DVERSION=<project version>
#       -DPUBLIC_INCLUDE=<the source tree's include/>
#       -DGENERATOR=<generator> -DC_COMPILER=<cc> -DPKG_CONFIG=<pkg-config>
#       -DCXX_COMPILER=<c++> -DMANDIR=<CMAKE_INSTALL_MANDIR>
#       [-DSOURCE_DIR=<source tree>]
#       [-DTOOLCHAIN_FILE=<toolchain file> -DEMULATOR=<command|arg|..>]
#       -P RunInstallTest.cmake
#
# Installs BUILD_DIR into WORK/stage, moves the tree to WORK/moved (the
# package must not depend on where it was installed), then builds the
# consumer programs against it - through find_package from C (CONSUMER),
# from C++20 with mirval16.hpp and from C++17 with mirval16.h
# (CONSUMER-cxx), and through pkg-config from C - runs them and checks what
# they print.  VARIANT is what
# BUILD_DIR was built as: a shared or a static library.  Given SOURCE_DIR,
# the library is first configured and built into BUILD_DIR as VARIANT.
# Given TOOLCHAIN_FILE (a cross build), every build uses it, the installed
# tree is one more root of its searches, and the programs run under
# EMULATOR.
cmake_minimum_required(VERSION 3.25)

set(expected "2000-02-29 -> 36585 -> 2000-02-29 weekday 3 flag -1")

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Run.cmake")

set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")

# check_program(<what> <program> [<expected output>]): the C consumer's
# line unless another is given.
function(check_program what program)
  if(ARGC GREATER 2)
    set(expected "${ARGV2}")
  endif()
  mirval16_run(${emulator} ${program})
  string(STRIP "${output}" output)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "${what}: the program printed\n  ${output}\nand not\n  ${expected}")
  endif()
  message(STATUS "${what}: ${output}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
if(SOURCE_DIR)
  if(VARIANT STREQUAL "shared")
    set(shared ON)
  else()
    set(shared OFF)
  endif()
  mirval16_run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}" ${toolchain}
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=${shared}
    -DMIRVAL16_BUILD_TESTS=OFF -DMIRVAL16_BUILD_EXAMPLES=OFF
    # The folders of the build under test (GNUInstallDirs gives a build for
    # the prefix /usr the multiarch lib/<triplet>, this one's lib).
    "-DCMAKE_INSTALL_LIBDIR=${LIBDIR}" "-DCMAKE_INSTALL_MANDIR=${MANDIR}")
  mirval16_run("${CMAKE_COMMAND}" --build "${BUILD_DIR}")
endif()
set(stage "${WORK}/stage")
set(moved "${WORK}/moved")

string(TIMESTAMP start "%s")
mirval16_run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stage}")
string(TIMESTAMP end "%s")
math(EXPR seconds "${end} - ${start}")
message(STATUS "installed into ${stage} in ${seconds} s")

# What must be there, and no header but the public ones.
set(files
  include/mirval16.h
  ${LIBDIR}/cmake/mirval16/mirval16Config.cmake
  ${LIBDIR}/cmake/mirval16/mirval16ConfigVersion.cmake
  ${LIBDIR}/cmake/mirval16/mirval16Targets.cmake
  ${LIBDIR}/pkgconfig/mirval16.pc
  ${MANDIR}/man3/mirval16.3)
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
if(VARIANT STREQUAL "shared")
  # The static library is installed beside the shared one.
  list(APPEND files ${LIBDIR}/libmirval16.so.${VERSION} ${LIBDIR}/libmirval16.a)
  set(links ${LIBDIR}/libmirval16.so.${major} ${LIBDIR}/libmirval16.so)
else()
  list(APPEND files ${LIBDIR}/libmirval16.a)
  set(links "")
endif()
foreach(file IN LISTS files links)
  if(NOT EXISTS "${stage}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(link IN LISTS links)
  if(NOT IS_SYMLINK "${stage}/${link}")
    message(FATAL_ERROR "not a symbolic link: ${link}")
  endif()
endforeach()
# Every public header of the source tree (mirval16.h, mirval16.hpp where
# it exists), and no other header.
file(GLOB public RELATIVE "${PUBLIC_INCLUDE}" "${PUBLIC_INCLUDE}/*.h" "${PUBLIC_INCLUDE}/*.hpp")
list(APPEND public mirval16_version.h)
foreach(header IN LISTS public)
  if(NOT EXISTS "${stage}/include/${header}")
    message(FATAL_ERROR "public header not installed: ${header}")
  endif()
endforeach()
file(GLOB_RECURSE headers RELATIVE "${stage}" "${stage}/*.h" "${stage}/*.hpp")
list(REMOVE_ITEM headers include/mirval16.h include/mirval16.hpp include/mirval16_version.h)
if(headers)
  message(FATAL_ERROR "internal headers installed: ${headers}")
endif()

file(RENAME "${stage}" "${moved}")

# 1. find_package(mirval16 CONFIG).
if(TOOLCHAIN_FILE)
  # The toolchain file searches the target's root only; the moved tree is
  # a root of its own (toolchains keep roots given so).
  list(APPEND toolchain "-DCMAKE_FIND_ROOT_PATH=${moved}")
endif()
mirval16_run("${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${WORK}/with-cmake"
  -G "${GENERATOR}" ${toolchain}
  "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_PREFIX_PATH=${moved}" -DCMAKE_BUILD_TYPE=Release)
mirval16_run("${CMAKE_COMMAND}" --build "${WORK}/with-cmake")
check_program("find_package" "${WORK}/with-cmake/consumer")

# 2. find_package from C++: mirval16::cxx gives a program of mirval16.hpp
# C++20 though its project asks for no standard; mirval16::mirval16 leaves
# a C++17 program of mirval16.h at C++17.
mirval16_run("${CMAKE_COMMAND}" -S "${CONSUMER}-cxx" -B "${WORK}/with-cmake-cxx"
  -G "${GENERATOR}" ${toolchain}
  "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${moved}" -DCMAKE_BUILD_TYPE=Release)
mirval16_run("${CMAKE_COMMAND}" --build "${WORK}/with-cmake-cxx")
check_program("find_package, C++20 with mirval16.hpp" "${WORK}/with-cmake-cxx/consumer_cxx20"
  "2000-02-29 -> 36585 -> 2000-02-29 weekday 3, 2000-01-31 + 1 month is it")
check_program("find_package, C++17 with mirval16.h" "${WORK}/with-cmake-cxx/consumer_cxx17")

# 3. pkg-config, by hand as a Makefile would.
if(NOT PKG_CONFIG)
  message("SKIPPED: pkg-config is not installed (Debian: pkgconf); the find_package half passed")
  return()
endif()
set(ENV{PKG_CONFIG_PATH} "${moved}/${LIBDIR}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${moved}/${LIBDIR}/pkgconfig")
mirval16_run("${PKG_CONFIG}" --modversion mirval16)
string(STRIP "${output}" modversion)
if(NOT modversion STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config gives version ${modversion}, not ${VERSION}")
endif()
mirval16_run("${PKG_CONFIG}" --cflags --libs mirval16)
separate_arguments(flags UNIX_COMMAND "${output}")
if(NOT flags MATCHES "-I${moved}/")
  message(FATAL_ERROR "pkg-config does not point into the moved tree: ${flags}")
endif()
mirval16_run("${C_COMPILER}" "${CONSUMER}/consumer.c" -o "${WORK}/with-pkg-config" ${flags})
# As docs/c.md has it: the library found through -Wl,-rpath and
# pkg-config's libdir, with nothing in the environment ...
mirval16_run("${PKG_CONFIG}" --variable=libdir mirval16)
string(STRIP "${output}" libdir)
mirval16_run("${C_COMPILER}" "${CONSUMER}/consumer.c" -o "${WORK}/with-pkg-config-rpath" ${flags}
  "-Wl,-rpath,${libdir}")
unset(ENV{LD_LIBRARY_PATH})
check_program("pkg-config with -Wl,-rpath" "${WORK}/with-pkg-config-rpath")
# ... or through LD_LIBRARY_PATH.
set(ENV{LD_LIBRARY_PATH} "${moved}/${LIBDIR}")
check_program("pkg-config with LD_LIBRARY_PATH" "${WORK}/with-pkg-config")
