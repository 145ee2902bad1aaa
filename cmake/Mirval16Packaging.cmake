# cpack (CMakePresets.json: `cpack --preset default` after the default
# build) makes, from the components of the install rules:
#
#   mirval16-<version>-Linux-<arch>.tar.gz  the installed tree (runtime,
#       development and tools, stripped), with the licence; it may be
#       unpacked anywhere, as `cmake --install` trees may be moved.
#   libmirval16-1_<version>-<revision>_<arch>.deb    component runtime
#   libmirval16-dev_<version>-<revision>_<arch>.deb  component development
#   mirval16-tools_<version>-<revision>_<arch>.deb   component tools
#
# The Debian packages take the form of Debian's own libraries: the runtime
# package named for the SONAME, with a shlibs and a symbols control file
# (abi/libmirval16.so.1.symbols); the -dev package depending on exactly its
# version; dependencies from dpkg-shlibdeps; in each a machine-readable
# copyright file and changelog.Debian.gz (packaging/, written here from
# LICENSE and project(VERSION)).  packaging/Mirval16PackageStage.cmake
# finishes the staged trees before they are packed, and
# packaging/Mirval16PackageFinish.cmake the packages.
#
# The hosts of other engines, each a Debian package of its own under
# Debian's name for such a package, where the host is built (and out of
# the tarball, as they install into those engines' own folders):
#   postgresql-<major>-mirval16  component postgresql: mirval16.so in the
#       server's pkglibdir, the control file and SQL scripts in its
#       sharedir/extension (pg_config); depends on postgresql-<major>
#   libsqlite3-mod-mirval16      component sqlite: the loadable module;
#       depends on libsqlite3-0
#   python3-mirval16             component python: the package mirval16
#       in Debian's dist-packages; depends on python3 of the version it
#       was built for and on python3-numpy of its ABI
# Each also depends on what dpkg-shlibdeps finds its binaries need.
#
# A release build configures with /usr as its prefix (the preset
# `package`), so that the library goes to Debian's multiarch folder
# (/usr/lib/<triplet>, from GNUInstallDirs) and the pkg-config file with it.
if(WIN32 OR NOT BUILD_SHARED_LIBS)
  return()
endif()

set(MIRVAL16_DEBIAN_REVISION 1 CACHE STRING
  "The Debian revision of the packages: <version>-<revision>")
set(MIRVAL16_PACKAGE_MAINTAINER "The MIRVAL16 authors <mirval16@example.org>" CACHE STRING
  "The Maintainer of the Debian packages (name <address>)")
set(MIRVAL16_PACKAGE_HOMEPAGE "https://mirval16.example.org/" CACHE STRING
  "The Homepage of the Debian packages")

set(CPACK_PACKAGE_NAME mirval16)
set(CPACK_PACKAGE_VENDOR "The MIRVAL16 authors")
set(CPACK_PACKAGE_CONTACT "${MIRVAL16_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
# Debian packages of a cross build would need the target's own packages
# for dpkg-shlibdeps: a cross build makes the tarball only.
if(CMAKE_CROSSCOMPILING)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR TGZ DEB)
endif()
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_STRIP_FILES ON)
# What the packages hold; the hosts of other engines stay out.
set(CPACK_COMPONENTS_ALL runtime development)
if(TARGET mirval16-tool)
  list(APPEND CPACK_COMPONENTS_ALL tools)
endif()
# The tarball holds the library and the tool; the hosts are Debian
# packages only (packaging/Mirval16PackageGenerators.cmake).
set(CPACK_MIRVAL16_TARBALL_COMPONENTS ${CPACK_COMPONENTS_ALL})
set(host_components "")
if(TARGET mirval16_postgresql)
  list(APPEND host_components postgresql)
endif()
if(TARGET mirval16_sqlite)
  list(APPEND host_components sqlite)
endif()
if(TARGET mirval16_python)
  list(APPEND host_components python)
endif()
if(TARGET mirval16_r_package)
  list(APPEND host_components r)
endif()
list(APPEND CPACK_COMPONENTS_ALL ${host_components})
# A release has the package of every host: the preset `package` asks for
# them all, and its configure step stops, naming what to install, where a
# host is not built (rather than making fewer packages without a word).
option(MIRVAL16_PACKAGE_ALL_HOSTS "Fail to configure unless every host's Debian package can be made" OFF)
if(MIRVAL16_PACKAGE_ALL_HOSTS)
  set(missing_hosts "")
  foreach(host IN ITEMS "postgresql|the PostgreSQL extension (Debian: postgresql-server-dev-<major>, such as postgresql-server-dev-15)"
                        "sqlite|the SQLite extension (Debian: libsqlite3-dev)"
                        "python|the Python module (Debian: python3-dev python3-numpy)"
                        "r|the R package (Debian: r-base-dev r-cran-testthat)")
    string(REPLACE "|" ";" host "${host}")
    list(GET host 0 component)
    list(GET host 1 what)
    if(NOT component IN_LIST host_components)
      string(APPEND missing_hosts "\n  ${what}")
    endif()
  endforeach()
  if(missing_hosts)
    message(FATAL_ERROR "MIRVAL16_PACKAGE_ALL_HOSTS: these hosts are not built, so their packages "
      "cannot be made:${missing_hosts}\n(MIRVAL16_BUILD_SQL, MIRVAL16_BUILD_PYTHON and MIRVAL16_BUILD_R must be ON.)")
  endif()
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
# Per generator: one tarball of all components, one .deb per component.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/Mirval16PackageGenerators.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/Mirval16PackageStage.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/Mirval16PackageFinish.cmake")

# Debian.
set(soname "libmirval16.so.${PROJECT_VERSION_MAJOR}")
set(runtime_package "libmirval16-${PROJECT_VERSION_MAJOR}")
set(debian_version "${PROJECT_VERSION}-${MIRVAL16_DEBIAN_REVISION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${MIRVAL16_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRVAL16_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE mirval16)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRVAL16_PACKAGE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps, run in the staged tree of one package, finds the shared
# library of the runtime package, with its symbols file, in a tree beside
# it (packaging/Mirval16PackageStage.cmake).
set(CPACK_MIRVAL16_SHLIBDEPS_TREE "shlibdeps/${runtime_package}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  "../${CPACK_MIRVAL16_SHLIBDEPS_TREE}/usr/${CMAKE_INSTALL_LIBDIR}")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

set(common_description
  "MIRVAL16 is a small, exact and fast library of calendar arithmetic with a
plain C ABI, for programs that keep dates as 32-bit day serials (serial 1
is 1899-12-31, 36526 is 2000-01-01). It converts between serials and dates,
adds days, weeks, months, quarters and years with end-of-month clamping,
measures differences and extracts date parts.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "${runtime_package}")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
  "calendar arithmetic on 32-bit day serials - shared library
${common_description}

This package contains the shared library ${soname}.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libmirval16-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${runtime_package} (= ${debian_version})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "calendar arithmetic on 32-bit day serials - development files
${common_description}

This package contains the headers mirval16.h (C) and mirval16.hpp (C++20),
the static library, the link to the shared library, the CMake package
(find_package(mirval16)) and the pkg-config file.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME mirval16-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION
  "calendar arithmetic on 32-bit day serials - command-line tool
${common_description}

This package contains the tool mirval16, which answers one question per
call or one per line of standard input, for scripts and columns of dates.")

# The hosts.
if(postgresql IN_LIST host_components)
  execute_process(COMMAND "${MIRVAL16_PG_CONFIG}" --version
    OUTPUT_VARIABLE pg_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT pg_version MATCHES "^PostgreSQL ([0-9]+)")
    message(FATAL_ERROR "${MIRVAL16_PG_CONFIG} --version: cannot read '${pg_version}'")
  endif()
  set(pg_major "${CMAKE_MATCH_1}")
  set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_NAME "postgresql-${pg_major}-mirval16")
  set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_SECTION database)
  set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_DEPENDS "postgresql-${pg_major}")
  set(CPACK_DEBIAN_POSTGRESQL_DESCRIPTION
    "calendar arithmetic on 32-bit day serials - PostgreSQL ${pg_major} extension
${common_description}

This package contains the extension mirval16 for PostgreSQL ${pg_major}
(CREATE EXTENSION mirval16): the library's functions as SQL functions on
integer serials, bigint serials and dates.")
endif()
if(sqlite IN_LIST host_components)
  set(CPACK_DEBIAN_SQLITE_PACKAGE_NAME libsqlite3-mod-mirval16)
  set(CPACK_DEBIAN_SQLITE_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_SQLITE_PACKAGE_DEPENDS libsqlite3-0)
  set(CPACK_DEBIAN_SQLITE_DESCRIPTION
    "calendar arithmetic on 32-bit day serials - SQLite extension
${common_description}

This package contains the SQLite loadable extension mirval16.so (.load in
the sqlite3 shell, load_extension() in SQL): the library's functions as SQL
functions on serials and ISO dates.")
endif()
if(python IN_LIST host_components)
  # Debian's python3 packages of extension modules: the interpreter's own
  # minor version, and NumPy's ABI (dh_numpy3, from /usr/share/numpy3/versions).
  execute_process(COMMAND "${Python3_EXECUTABLE}" -c
      "import sys; print('%d.%d' % sys.version_info[:2]); print('%d.%d' % (sys.version_info[0], sys.version_info[1] + 1))"
    OUTPUT_VARIABLE python_versions OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${Python3_EXECUTABLE} does not say its version")
  endif()
  string(REPLACE "\n" ";" python_versions "${python_versions}")
  list(GET python_versions 0 python_version)
  list(GET python_versions 1 python_next)
  set(numpy_depends "python3-numpy")
  set(numpy_versions "/usr/share/numpy3/versions")
  if(EXISTS "${numpy_versions}")
    file(STRINGS "${numpy_versions}" numpy_lines REGEX "^(abi|api-min-version) ")
    foreach(line IN LISTS numpy_lines)
      if(line MATCHES "^abi ([0-9]+)$")
        set(numpy_abi "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^api-min-version ([^ ]+)$")
        set(numpy_min "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(DEFINED numpy_abi AND DEFINED numpy_min)
      set(numpy_depends "python3-numpy (>= ${numpy_min}), python3-numpy-abi${numpy_abi}")
    endif()
  endif()
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-mirval16)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${python_version}~), python3 (<< ${python_next}), ${numpy_depends}")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "calendar arithmetic on 32-bit day serials - Python 3 module
${common_description}

This package contains the Python 3 module mirval16: each function of the
library as a NumPy ufunc, on arrays and pandas columns of serials and of
datetime64 dates.")
endif()

if(r IN_LIST host_components)
  # Debian's R packages: the package in /usr/lib/R/site-library, depending
  # on R's ABI (r-api-N, which r-base-core provides) and, through
  # dpkg-shlibdeps, on r-base-core for libR.so.
  execute_process(COMMAND "${MIRVAL16_RSCRIPT}" -e "cat(R.version$major)"
    OUTPUT_VARIABLE r_major RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT r_major MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${MIRVAL16_RSCRIPT} does not say R's version")
  endif()
  set(CPACK_DEBIAN_R_PACKAGE_NAME r-cran-mirval16)
  set(CPACK_DEBIAN_R_PACKAGE_SECTION gnu-r)
  set(CPACK_DEBIAN_R_PACKAGE_DEPENDS "r-api-${r_major}.0")
  set(CPACK_DEBIAN_R_DESCRIPTION
    "calendar arithmetic on 32-bit day serials - R package
${common_description}

This package contains the R package mirval16: each function of the
library vectorised over integer, Date and POSIXct vectors.")
endif()

# The control and documentation files of the packages, written now from
# LICENSE, project(VERSION) and MIRVAL16.def (packaging/*.in).
set(debian_dir "${PROJECT_BINARY_DIR}/packaging/debian")
set(MIRVAL16_DEBIAN_VERSION "${debian_version}")
set(MIRVAL16_DEBIAN_MAINTAINER "${MIRVAL16_PACKAGE_MAINTAINER}")
# The date of the changelog entry: SOURCE_DATE_EPOCH where it is set, so
# that a release build is reproducible.
string(TIMESTAMP MIRVAL16_DEBIAN_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# copyright, in Debian's machine-readable form, from LICENSE: its title,
# its copyright line and its text.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE: expected \"MIT License\", a copyright line and the text")
endif()
set(MIRVAL16_COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
# Continuation lines start with a space, an empty line is " .".
string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
string(REGEX REPLACE "\n" "\n " text "${text}")
set(MIRVAL16_LICENSE_TEXT " ${text}")
configure_file("${PROJECT_SOURCE_DIR}/packaging/copyright.in" "${debian_dir}/copyright" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in" "${debian_dir}/changelog.Debian" @ONLY)

# symbols: abi/libmirval16.so.N.symbols names every export of MIRVAL16.def
# with the version that brought it, and nothing else.
set(symbols_file "${PROJECT_SOURCE_DIR}/abi/${soname}.symbols")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${symbols_file}")
file(STRINGS "${symbols_file}" symbol_lines)
list(POP_FRONT symbol_lines header)
if(NOT header STREQUAL "${soname} ${runtime_package} #MINVER#")
  message(FATAL_ERROR "${symbols_file}: the first line must be \"${soname} ${runtime_package} #MINVER#\"")
endif()
set(symbol_names "")
foreach(line IN LISTS symbol_lines)
  if(line MATCHES "^\\* [A-Za-z-]+: ")  # a field, such as Build-Depends-Package
    continue()
  endif()
  if(NOT line MATCHES "^ ([A-Za-z_][A-Za-z0-9_]*)@Base [0-9][0-9.]*$")
    message(FATAL_ERROR "${symbols_file}: cannot read \"${line}\"")
  endif()
  list(APPEND symbol_names "${CMAKE_MATCH_1}")
endforeach()
mirval16_read_def("${PROJECT_SOURCE_DIR}/MIRVAL16.def" def_names def_ordinals)
list(SORT symbol_names)
list(SORT def_names)
if(NOT symbol_names STREQUAL def_names)
  message(FATAL_ERROR "${symbols_file} lists\n  ${symbol_names}\nbut MIRVAL16.def exports\n  "
    "${def_names}\n(a new export goes into both, with the version that brings it)")
endif()
configure_file("${symbols_file}" "${debian_dir}/symbols" COPYONLY)
# The shared library's package has ldconfig run by a trigger, as Debian's
# own libraries do.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  "${debian_dir}/symbols" "${PROJECT_SOURCE_DIR}/packaging/triggers")

# For packaging/Mirval16PackageStage.cmake.
set(CPACK_MIRVAL16_DEBIAN_DIR "${debian_dir}")
set(CPACK_MIRVAL16_BUILD_DIR "${PROJECT_BINARY_DIR}")
set(CPACK_MIRVAL16_SONAME "${soname}")
set(CPACK_MIRVAL16_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
set(CPACK_MIRVAL16_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CPACK_MIRVAL16_DEBIAN_PACKAGES "runtime=${runtime_package}" "development=libmirval16-dev")
if(TARGET mirval16-tool)
  list(APPEND CPACK_MIRVAL16_DEBIAN_PACKAGES "tools=mirval16-tools")
endif()
foreach(component IN LISTS host_components)
  string(TOUPPER "${component}" upper)
  list(APPEND CPACK_MIRVAL16_DEBIAN_PACKAGES "${component}=${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
endforeach()

include(CPack)
