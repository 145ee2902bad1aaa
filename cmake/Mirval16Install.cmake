# cmake --install: the public headers, the library (libmirval16.so.1.0.0
# with its SONAME and development links and libmirval16.a beside it, or
# libmirval16.a alone with -DBUILD_SHARED_LIBS=OFF; MIRVAL16.DLL and its
# import library on Windows), the CMake package
# (find_package(mirval16 CONFIG) -> mirval16::mirval16, mirval16::cxx for
# C++20 and mirval16.hpp, and mirval16::mirval16_static for the static
# library)
# and the pkg-config file mirval16.pc.  Every path is relative to the
# prefix, so an installed tree can be moved.  Internal headers stay out.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(MIRVAL16_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/mirval16" CACHE STRING
  "Where the CMake package files go, relative to the prefix")

# Components, one per package: `runtime` the shared library (and DLL),
# `development` what a program is built with, `tools` the command-line
# tool and its manual.
# mirval16_cxx (mirval16::cxx) is the same library with cxx_std_20 for
# the users of mirval16.hpp; it installs no file of its own.
install(TARGETS mirval16 mirval16_cxx EXPORT mirval16Targets
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime
    NAMELINK_COMPONENT development
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
# The static library beside the shared one (src/CMakeLists.txt).
if(TARGET mirval16_static)
  install(TARGETS mirval16_static EXPORT mirval16Targets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
  # `cmake --install --strip` (and the packages) strip the shared library
  # and the tool; the static library keeps its symbols but drops its debug
  # information and comments, as Debian's dh_strip does with archives.
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        set(archive \"${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:mirval16_static>\")
        if(NOT IS_ABSOLUTE \"\${archive}\")
          set(archive \"\${CMAKE_INSTALL_PREFIX}/\${archive}\")
        endif()
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment
          --remove-section=.note --enable-deterministic-archives
          \"\$ENV{DESTDIR}\${archive}\" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
          message(FATAL_ERROR \"strip failed on \${archive}\")
        endif()
      endif()" COMPONENT development)
  endif()
endif()
# include/ holds only the public headers (mirval16.h, and mirval16.hpp
# where it exists); the library's own headers live under src/.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  COMPONENT development
  FILES_MATCHING PATTERN "mirval16.h" PATTERN "mirval16.hpp")
install(FILES "${MIRVAL16_GENERATED_INCLUDE_DIR}/mirval16_version.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" COMPONENT development)

install(EXPORT mirval16Targets
  NAMESPACE mirval16::
  DESTINATION "${MIRVAL16_INSTALL_CMAKEDIR}"
  COMPONENT development)
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/mirval16Config.cmake.in"
  "${PROJECT_BINARY_DIR}/mirval16Config.cmake"
  INSTALL_DESTINATION "${MIRVAL16_INSTALL_CMAKEDIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/mirval16ConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/mirval16Config.cmake"
  "${PROJECT_BINARY_DIR}/mirval16ConfigVersion.cmake"
  DESTINATION "${MIRVAL16_INSTALL_CMAKEDIR}"
  COMPONENT development)

# pkg-config.  Installed for the prefix /usr (the Debian packages), the
# file names its folders as they are, prefix=/usr: pkg-config then leaves
# out -I/usr/include and -L/usr/lib/<triplet> as the system's own folders,
# and a sysroot (PKG_CONFIG_SYSROOT_DIR) is put in front of them.  For any
# other prefix (the tarball, --prefix /opt/mirval16) the prefix is found
# from the file's own place (${pcfiledir}), so that the tree may be moved.
# Which of the two is chosen when the install runs, from the prefix it
# installs to.
set(MIRVAL16_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH MIRVAL16_PC_TO_PREFIX "/prefix/${MIRVAL16_PC_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" MIRVAL16_PC_TO_PREFIX "${MIRVAL16_PC_TO_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(MIRVAL16_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(MIRVAL16_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
if(WIN32)
  set(MIRVAL16_PC_LIBNAME MIRVAL16)  # libMIRVAL16.dll.a
else()
  set(MIRVAL16_PC_LIBNAME mirval16)
endif()
set(MIRVAL16_PC_PREFIX "\${pcfiledir}/${MIRVAL16_PC_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/mirval16.pc.in" "${PROJECT_BINARY_DIR}/mirval16.pc" @ONLY)
set(MIRVAL16_PC_PREFIX "/usr")
configure_file("${CMAKE_CURRENT_LIST_DIR}/mirval16.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig-usr/mirval16.pc" @ONLY)
if(IS_ABSOLUTE "${MIRVAL16_PC_DIR}")
  set(pc_destination "${MIRVAL16_PC_DIR}")
else()
  set(pc_destination "\${CMAKE_INSTALL_PREFIX}/${MIRVAL16_PC_DIR}")
endif()
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(pc [[${PROJECT_BINARY_DIR}/pkgconfig-usr/mirval16.pc]])
  else()
    set(pc [[${PROJECT_BINARY_DIR}/mirval16.pc]])
  endif()
  file(INSTALL DESTINATION \"${pc_destination}\" TYPE FILE FILES \"\${pc}\")
" COMPONENT development)
