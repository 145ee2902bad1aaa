# cmake -DCPACK=<cpack> -DCPACK_CONFIG=<build>/CPackConfig.cmake
#       -DDPKG_DEB=<dpkg-deb> -DDPKG_SHLIBDEPS=<dpkg-shlibdeps> -DLINTIAN=<lintian>
#       -DFILE=<file>
#       -DPKG_CONFIG=<pkg-config> -DC_COMPILER=<cc> -DGENERATOR=<generator>
#       -DCONSUMER=<tests/install/consumer> -DVERSION=<version>
#       -DLIBDIR=<CMAKE_INSTALL_LIBDIR>
#       -DSYSTEM=<Linux-arch> -DWORK=<scratch folder>
#       -DPG_TEST=<pg_test.sh> -DPG_TESTS=<sql/postgresql/tests> -P RunPackageTest.cmake
#
# Makes the packages with cpack from the build's CPackConfig.cmake, then:
#  1. each .deb and the tarball hold exactly their files (no other
#     component: not the hosts of other engines);
#  2. the control files: the shlibs, symbols and ldconfig trigger of the
#     library package and no maintainer script, the -dev package tied to
#     its exact version, and dpkg-shlibdeps' dependencies of the tool;
#  3. lintian reports no error and no warning but the ones docs/packages.md
#     explains, and nothing unstripped;
#  4. the packages installed into a scratch root (dpkg --root, or unpacked
#     with dpkg-deb -x where not root): a C program built with pkg-config
#     against the shared library, one linked with the static library, two
#     built through the CMake package, and the tool, all run; then removed;
#  5. the tarball unpacked and moved: the tool runs through its RUNPATH and
#     a program builds against it with pkg-config;
#  6. the packages of the hosts that the build made (postgresql-N-mirval16,
#     libsqlite3-mod-mirval16, python3-mirval16): their files and Depends
#     above, then each used from the scratch root through its engine: a
#     PostgreSQL server run from a private copy of its installation with
#     the package's files in it (sql/postgresql/tests/pg_test.sh), where a
#     database owner who is no superuser runs CREATE EXTENSION, a query and
#     DROP EXTENSION; the sqlite3 shell loading the module; /usr/bin/python3
#     importing the module with the scratch root on PYTHONPATH.
cmake_minimum_required(VERSION 3.25)

foreach(tool DPKG_DEB DPKG_SHLIBDEPS LINTIAN FILE)
  if(NOT ${tool})
    message("SKIPPED: ${tool} not found (Debian: dpkg-dev, lintian, file)")
    return()
  endif()
endforeach()
if(NOT PKG_CONFIG)
  message("SKIPPED: pkg-config not found (Debian: pkgconf)")
  return()
endif()

set(expected_output "2000-02-29 -> 36585 -> 2000-02-29 weekday 3 flag -1")
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(runtime_package "libmirval16-${major}")
# The Debian revision, as the build's package configuration has it.
include("${CPACK_CONFIG}")
set(debian_version "${VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Run.cmake")

function(check_program what)
  mirval16_run(${ARGN})
  string(STRIP "${output}" output)
  if(NOT output STREQUAL expected_output)
    message(FATAL_ERROR "${what}: the program printed\n  ${output}\nand not\n  ${expected_output}")
  endif()
  message(STATUS "${what}: ${output}")
endfunction()

# check_files(<what> <root> REQUIRED <path>... [ALLOWED <regex>...]):
# every path is under root, and no file but these and those matching an
# ALLOWED expression (the manual pages, which other build options add).
function(check_files what root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "REQUIRED;ALLOWED")
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  foreach(path IN LISTS arg_REQUIRED)
    if(NOT path IN_LIST found)
      message(FATAL_ERROR "${what} lacks ${path}; it holds:\n  ${found}")
    endif()
  endforeach()
  foreach(path IN LISTS found)
    if(path IN_LIST arg_REQUIRED)
      continue()
    endif()
    set(allowed FALSE)
    foreach(pattern IN LISTS arg_ALLOWED)
      if(path MATCHES "${pattern}")
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      message(FATAL_ERROR "${what} holds ${path}, which belongs to no part of it")
    endif()
  endforeach()
  list(LENGTH found count)
  message(STATUS "${what}: ${count} files, as expected")
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(packages "${WORK}/packages")

# The packages, as `cpack --preset default` makes them.
string(TIMESTAMP start "%s")
mirval16_run("${CPACK}" --config "${CPACK_CONFIG}" -B "${packages}")
string(TIMESTAMP end "%s")
math(EXPR seconds "${end} - ${start}")
message(STATUS "cpack made the packages in ${seconds} s")

# 1. The files of each package.
get_filename_component(dpkg_dir "${DPKG_DEB}" DIRECTORY)
mirval16_run("${dpkg_dir}/dpkg" --print-architecture)
string(STRIP "${output}" architecture)
set(deb_runtime "${packages}/${runtime_package}_${debian_version}_${architecture}.deb")
set(deb_development "${packages}/libmirval16-dev_${debian_version}_${architecture}.deb")
set(deb_tools "${packages}/mirval16-tools_${debian_version}_${architecture}.deb")
set(top "mirval16-${VERSION}-${SYSTEM}")
set(tarball "${packages}/${top}.tar.gz")
file(GLOB made RELATIVE "${packages}" "${packages}/*.deb" "${packages}/*.tar.gz")
list(SORT made)
set(expected_packages "")
foreach(path IN ITEMS "${deb_runtime}" "${deb_development}" "${deb_tools}" "${tarball}")
  get_filename_component(name "${path}" NAME)
  list(APPEND expected_packages "${name}")
endforeach()
# The hosts' packages, where the build has the hosts (its cpack
# configuration names them): component=package.
set(hosts "")
foreach(component IN ITEMS postgresql sqlite python r)
  if(component IN_LIST CPACK_COMPONENTS_ALL)
    string(TOUPPER "${component}" upper)
    set(name "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
    set(deb_${component} "${packages}/${name}_${debian_version}_${architecture}.deb")
    set(package_${component} "${name}")
    list(APPEND hosts ${component})
    list(APPEND expected_packages "${name}_${debian_version}_${architecture}.deb")
  endif()
endforeach()
list(SORT expected_packages)
if(NOT made STREQUAL expected_packages)
  message(FATAL_ERROR "cpack made\n  ${made}\nand not\n  ${expected_packages}")
endif()

set(usr_lib "usr/${LIBDIR}")
set(so "libmirval16.so")
foreach(package IN ITEMS runtime development tools ${hosts})
  set(tree_${package} "${WORK}/deb-${package}")
  mirval16_run("${DPKG_DEB}" -x "${deb_${package}}" "${tree_${package}}")
endforeach()
check_files("${runtime_package}" "${tree_runtime}"
  REQUIRED "${usr_lib}/${so}.${VERSION}" "${usr_lib}/${so}.${major}"
           "usr/share/doc/${runtime_package}/copyright"
           "usr/share/lintian/overrides/${runtime_package}"
           "usr/share/doc/${runtime_package}/changelog.Debian.gz")
check_files("libmirval16-dev" "${tree_development}"
  REQUIRED usr/include/mirval16.h usr/include/mirval16.hpp usr/include/mirval16_version.h
           "${usr_lib}/libmirval16.a" "${usr_lib}/${so}"
           "${usr_lib}/cmake/mirval16/mirval16Config.cmake"
           "${usr_lib}/cmake/mirval16/mirval16ConfigVersion.cmake"
           "${usr_lib}/cmake/mirval16/mirval16Targets.cmake"
           "${usr_lib}/pkgconfig/mirval16.pc"
           usr/share/doc/libmirval16-dev/copyright
           "usr/share/lintian/overrides/libmirval16-dev"
           usr/share/doc/libmirval16-dev/changelog.Debian.gz
  ALLOWED "^${usr_lib}/cmake/mirval16/mirval16Targets-[a-z]+\\.cmake$"
          "^usr/share/man/man3/[^/]+\\.3\\.gz$")
check_files("mirval16-tools" "${tree_tools}"
  REQUIRED usr/bin/mirval16
           usr/share/doc/mirval16-tools/copyright
           "usr/share/lintian/overrides/mirval16-tools"
           usr/share/doc/mirval16-tools/changelog.Debian.gz
  ALLOWED "^usr/share/man/man1/[^/]+\\.1\\.gz$")
if(postgresql IN_LIST hosts)
  if(NOT package_postgresql MATCHES "^postgresql-([0-9]+)-mirval16$")
    message(FATAL_ERROR "the PostgreSQL package is named ${package_postgresql}")
  endif()
  set(pg_major "${CMAKE_MATCH_1}")
  set(pg_extension "usr/share/postgresql/${pg_major}/extension")
  check_files("${package_postgresql}" "${tree_postgresql}"
    REQUIRED "usr/lib/postgresql/${pg_major}/lib/mirval16.so"
             "${pg_extension}/mirval16.control" "${pg_extension}/mirval16--1.0.sql"
             "usr/share/doc/${package_postgresql}/copyright"
             "usr/share/lintian/overrides/${package_postgresql}"
             "usr/share/doc/${package_postgresql}/changelog.Debian.gz"
    ALLOWED "^${pg_extension}/mirval16--[0-9.]+(--[0-9.]+)?\\.sql$")
endif()
if(sqlite IN_LIST hosts)
  check_files("${package_sqlite}" "${tree_sqlite}"
    REQUIRED "${usr_lib}/sqlite3/mirval16.so"
             "usr/share/doc/${package_sqlite}/copyright"
             "usr/share/lintian/overrides/${package_sqlite}"
             "usr/share/doc/${package_sqlite}/changelog.Debian.gz")
endif()
if(python IN_LIST hosts)
  # Debian's folder of its python3's packages.
  set(python_dir "usr/lib/python3/dist-packages")
  set(python_files "")
  foreach(source IN ITEMS __init__.py _arguments.py _dates.py _interval.py _pandas.py _ufunc.py accessor.py
                          __init__.pyi _core.pyi accessor.pyi py.typed)
    list(APPEND python_files "${python_dir}/mirval16/${source}")
  endforeach()
  check_files("${package_python}" "${tree_python}"
    REQUIRED ${python_files}
             "usr/share/doc/${package_python}/copyright"
             "usr/share/lintian/overrides/${package_python}"
             "usr/share/doc/${package_python}/changelog.Debian.gz"
    ALLOWED "^${python_dir}/mirval16/_core\\.cpython-[0-9]+-[a-z0-9_-]+\\.so$")
  file(GLOB core "${tree_python}/${python_dir}/mirval16/_core.*.so")
  if(NOT core)
    message(FATAL_ERROR "${package_python} lacks the extension module mirval16/_core")
  endif()
endif()
if(r IN_LIST hosts)
  # Debian's folder of R's packages, and the package as R CMD INSTALL
  # lays it out.
  set(r_dir "usr/lib/R/site-library/mirval16")
  check_files("${package_r}" "${tree_r}"
    REQUIRED "${r_dir}/DESCRIPTION" "${r_dir}/NAMESPACE" "${r_dir}/libs/mirval16.so"
             "${r_dir}/R/mirval16" "${r_dir}/help/mirval16.rdb"
             "usr/share/doc/${package_r}/copyright"
             "usr/share/lintian/overrides/${package_r}"
             "usr/share/doc/${package_r}/changelog.Debian.gz"
    ALLOWED "^${r_dir}/(INDEX|LICENSE|COPYING|R/mirval16\\.rd[bx]|Meta/[a-zA-Z]+\\.rds|help/[a-zA-Z0-9]+(\\.rd[bx]|\\.rds)?|html/[^/]+)$")
endif()
foreach(link IN ITEMS "${tree_runtime}/${usr_lib}/${so}.${major}" "${tree_development}/${usr_lib}/${so}")
  if(NOT IS_SYMLINK "${link}")
    message(FATAL_ERROR "not a symbolic link: ${link}")
  endif()
endforeach()

set(unpacked "${WORK}/tarball")
file(MAKE_DIRECTORY "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${unpacked}")
check_files("${top}.tar.gz" "${unpacked}"
  REQUIRED "${top}/bin/mirval16" "${top}/include/mirval16.h" "${top}/include/mirval16.hpp"
           "${top}/include/mirval16_version.h" "${top}/${LIBDIR}/${so}.${VERSION}"
           "${top}/${LIBDIR}/${so}.${major}" "${top}/${LIBDIR}/${so}" "${top}/${LIBDIR}/libmirval16.a"
           "${top}/${LIBDIR}/cmake/mirval16/mirval16Config.cmake"
           "${top}/${LIBDIR}/cmake/mirval16/mirval16ConfigVersion.cmake"
           "${top}/${LIBDIR}/cmake/mirval16/mirval16Targets.cmake"
           "${top}/${LIBDIR}/pkgconfig/mirval16.pc" "${top}/share/doc/mirval16/LICENSE"
  ALLOWED "^${top}/${LIBDIR}/cmake/mirval16/mirval16Targets-[a-z]+\\.cmake$"
          "^${top}/share/man/man[13]/[^/]+\\.[13](\\.gz)?$")

# 2. The control files.
function(field deb name var)
  mirval16_run("${DPKG_DEB}" --field "${deb}" "${name}")
  string(STRIP "${output}" output)
  set(${var} "${output}" PARENT_SCOPE)
endfunction()
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what} is\n  '${actual}'\nand not\n  '${expected}'")
  endif()
endfunction()

foreach(package IN ITEMS runtime development tools ${hosts})
  set(control_${package} "${WORK}/control-${package}")
  mirval16_run("${DPKG_DEB}" --control "${deb_${package}}" "${control_${package}}")
  foreach(script IN ITEMS preinst postinst prerm postrm)
    if(EXISTS "${control_${package}}/${script}")
      message(FATAL_ERROR "${deb_${package}} has a ${script} script")
    endif()
  endforeach()
  field("${deb_${package}}" Version version)
  expect("the version of ${deb_${package}}" "${version}" "${debian_version}")
endforeach()
file(READ "${control_runtime}/shlibs" shlibs)
expect("the shlibs file" "${shlibs}" "libmirval16 ${major} ${runtime_package} (>= ${debian_version})\n")
file(READ "${control_runtime}/triggers" triggers)
expect("the triggers file" "${triggers}" "activate-noawait ldconfig\n")
file(STRINGS "${control_runtime}/symbols" symbols)
list(GET symbols 0 symbols_header)
expect("the symbols file's first line" "${symbols_header}" "${so}.${major} ${runtime_package} #MINVER#")
list(FILTER symbols INCLUDE REGEX "^ [A-Z0-9]+@Base ")
list(LENGTH symbols symbol_count)
expect("the number of symbols" "${symbol_count}" 14)
field("${deb_development}" Depends depends)
expect("the Depends of libmirval16-dev" "${depends}" "${runtime_package} (= ${debian_version})")
field("${deb_runtime}" Depends depends)
if(NOT depends MATCHES "^libc6 \\(>= [0-9.]+\\)$")
  message(FATAL_ERROR "the Depends of ${runtime_package} is '${depends}', not libc6 alone")
endif()
field("${deb_tools}" Depends depends)
# From the library's symbols file (1.0.0: the version of its oldest symbol).
if(NOT depends MATCHES "(^|, )${runtime_package} \\(>= 1\\.0\\.0\\)(,|$)" OR NOT depends MATCHES "(^|, )libc6 ")
  message(FATAL_ERROR "the Depends of mirval16-tools is '${depends}'")
endif()
message(STATUS "control files: shlibs, symbols, trigger; mirval16-tools depends on ${depends}")
# The hosts: their engine's package, and what dpkg-shlibdeps found their
# modules need (the C library).
set(engine_postgresql "postgresql-${pg_major}")
set(engine_sqlite "libsqlite3-0")
set(engine_python "python3-numpy")
set(engine_r "r-api-[0-9]+\\.0")
foreach(host IN LISTS hosts)
  field("${deb_${host}}" Depends depends)
  if(NOT depends MATCHES "(^|, )${engine_${host}}( \\([^)]*\\))?(,|$)" OR NOT depends MATCHES "(^|, )libc6 ")
    message(FATAL_ERROR "the Depends of ${package_${host}} is '${depends}': no ${engine_${host}} or libc6")
  endif()
  if(host STREQUAL "python" AND NOT depends MATCHES "(^|, )python3 \\(>= 3\\.[0-9]+~\\), python3 \\(<< 3\\.[0-9]+\\)")
    message(FATAL_ERROR "the Depends of ${package_python} is '${depends}': not the one python3 it was built for")
  endif()
  message(STATUS "${package_${host}} depends on ${depends}")
endforeach()

set(host_debs "")
foreach(host IN LISTS hosts)
  list(APPEND host_debs "${deb_${host}}")
endforeach()

# 3. lintian, on the packages as they are: their own override files
# (/usr/share/lintian/overrides/<package>) say why the first changelog
# entry closes no bug.  One warning is left to the test, explained in
# docs/packages.md: the pkg-config file sits in /usr/lib/pkgconfig, not in
# the multiarch folder, when the libdir is plain lib (the default build,
# no release).
set(explained "")
set(suppress "")
if(LIBDIR STREQUAL "lib")
  set(explained pkg-config-unavailable-for-cross-compilation)
  set(suppress --suppress-tags "${explained}")
endif()
execute_process(
  COMMAND "${LINTIAN}" --allow-root --display-info --fail-on error,warning
          ${suppress} "${deb_runtime}" "${deb_development}" "${deb_tools}"
          ${host_debs}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "lintian (warnings left to the test, explained in docs/packages.md: ${explained}):\n${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian failed (${result})")
endif()
if(output MATCHES "unstripped")
  message(FATAL_ERROR "lintian found unstripped files")
endif()

# 4. The packages installed together into a scratch root with its own
# dpkg database (dpkg --root; as root only, elsewhere unpacked with
# dpkg-deb -x).  dpkg checks that no two packages hold the same file and
# that the dependencies among them hold; libc6 and libstdc++6 are not in
# the scratch database, so only their absence is forced.
set(root "${WORK}/root")
set(database "${root}/var/lib/dpkg")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  set(dpkg "${dpkg_dir}/dpkg" "--root=${root}" --log=/dev/null)
  file(MAKE_DIRECTORY "${database}/info" "${database}/updates" "${database}/triggers")
  file(TOUCH "${database}/status" "${database}/available")
  mirval16_run(${dpkg} --force-depends --install "${deb_runtime}" "${deb_development}" "${deb_tools}"
    ${host_debs})
  # Only packages of the system (libc6, libstdc++6, the engines) may be
  # missing, none of ours.
  set(ours "${runtime_package}" libmirval16-dev mirval16-tools)
  foreach(host IN LISTS hosts)
    list(APPEND ours "${package_${host}}")
  endforeach()
  string(REGEX MATCHALL "Package [^ ]+ is not installed" missing "${output}")
  foreach(line IN LISTS missing)
    string(REGEX REPLACE "^Package ([^ ]+) .*" "\\1" name "${line}")
    if(name IN_LIST ours)
      message(FATAL_ERROR "dpkg --install: ${line}\n${output}")
    endif()
  endforeach()
  mirval16_run("${dpkg_dir}/dpkg-query" "--admindir=${database}" --show
    "--showformat=\${Package} \${Status}\n")
  string(REGEX MATCHALL "[^\n]+ install ok installed" installed "${output}")
  list(LENGTH installed installed_count)
  list(LENGTH ours our_count)
  expect("the packages installed in the scratch root" "${installed_count}" "${our_count}")
  message(STATUS "dpkg --root installed ${ours}")
else()
  foreach(package IN ITEMS runtime development tools ${hosts})
    mirval16_run("${DPKG_DEB}" -x "${deb_${package}}" "${root}")
  endforeach()
  message(STATUS "not root: the packages are unpacked with dpkg-deb -x, not installed with dpkg")
endif()
set(ENV{PKG_CONFIG_PATH} "${root}/${usr_lib}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${root}/${usr_lib}/pkgconfig")
mirval16_run("${PKG_CONFIG}" --modversion mirval16)
string(STRIP "${output}" modversion)
expect("pkg-config --modversion mirval16" "${modversion}" "${VERSION}")
# The package's mirval16.pc names /usr/include and /usr/lib/<triplet> as
# they are, which pkg-config leaves out as the system's own folders: a
# program built against the installed package gets -lmirval16 alone (no
# -I/usr/lib/<triplet>/pkgconfig/../../../include).
mirval16_run("${PKG_CONFIG}" --cflags --libs mirval16)
string(STRIP "${output}" plain_flags)
expect("pkg-config --cflags --libs mirval16 of the package" "${plain_flags}" "-lmirval16")
# In the scratch root, as in any sysroot, pkg-config puts the root in front.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${root}")
mirval16_run("${PKG_CONFIG}" --cflags --libs mirval16)
unset(ENV{PKG_CONFIG_SYSROOT_DIR})
separate_arguments(flags UNIX_COMMAND "${output}")
if(NOT flags MATCHES "-I${root}/")
  message(FATAL_ERROR "pkg-config does not point into the scratch root: ${flags}")
endif()
set(consumer_c "${CONSUMER}/consumer.c")
mirval16_run("${C_COMPILER}" "${consumer_c}" -o "${WORK}/with-pkg-config" ${flags})
set(ENV{LD_LIBRARY_PATH} "${root}/${usr_lib}")
check_program("pkg-config, shared library of ${runtime_package}" "${WORK}/with-pkg-config")
mirval16_run("${root}/usr/bin/mirval16" serial 2000-02-29)
string(STRIP "${output}" serial)
expect("mirval16 serial 2000-02-29 from mirval16-tools" "${serial}" 36585)
# The manual pages of libmirval16-dev, compressed as Debian has them: a
# page of its own and a family's other name, which sources it.
find_program(MAN man)
if(MAN)
  foreach(name IN ITEMS LNGDATEADD LNGDATEADD2 LONGTODATE)
    mirval16_run("${MAN}" -E UTF-8 -M "${root}/usr/share/man" 3 "${name}")
    if(NOT output MATCHES "NAME\n[^\n]*${name}")
      message(FATAL_ERROR "man 3 ${name} from libmirval16-dev shows no page naming it:\n${output}")
    endif()
  endforeach()
  message(STATUS "man 3 LNGDATEADD, LNGDATEADD2, LONGTODATE: the pages of libmirval16-dev")
endif()

# The CMake package of libmirval16-dev, with its shared and static targets.
foreach(target IN ITEMS mirval16::mirval16 mirval16::mirval16_static)
  string(REPLACE "::" "-" name "${target}")
  mirval16_run("${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${WORK}/${name}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_PREFIX_PATH=${root}/usr"
    -DCMAKE_BUILD_TYPE=Release "-DMIRVAL16_TARGET=${target}")
  mirval16_run("${CMAKE_COMMAND}" --build "${WORK}/${name}")
  if(target MATCHES "_static$")
    unset(ENV{LD_LIBRARY_PATH})  # it needs no library at run time
  endif()
  check_program("find_package, ${target}" "${WORK}/${name}/consumer")
endforeach()
# The static program needs no library at run time.
mirval16_run("${C_COMPILER}" "${consumer_c}" -o "${WORK}/with-archive" "-I${root}/usr/include"
  "${root}/${usr_lib}/libmirval16.a")
check_program("static library of libmirval16-dev" "${WORK}/with-archive")

# 6. The hosts, each through its engine, from the scratch root.
if(sqlite IN_LIST hosts)
  find_program(SQLITE3 sqlite3)
  if(NOT SQLITE3)
    message(FATAL_ERROR "no sqlite3 shell (Debian: sqlite3) to load ${package_sqlite} with")
  endif()
  mirval16_run("${SQLITE3}" -batch -init /dev/null :memory:
    ".load ${root}/${usr_lib}/sqlite3/mirval16" "SELECT LNGDATEADD('m', 1, '2000-01-31');")
  string(STRIP "${output}" answer)
  expect("sqlite3 with ${package_sqlite}: LNGDATEADD('m', 1, '2000-01-31')" "${answer}" 2000-02-29)
  message(STATUS "${package_sqlite}: sqlite3 loads ${root}/${usr_lib}/sqlite3/mirval16 and answers ${answer}")
endif()
if(python IN_LIST hosts)
  # Debian's interpreter, which the package depends on; nothing but the
  # scratch root added to where it looks.
  set(ENV{PYTHONPATH} "${root}/${python_dir}")
  set(ENV{PYTHONNOUSERSITE} 1)
  set(ENV{PYTHONDONTWRITEBYTECODE} 1)
  # (Lines, not semicolons, which would split the argument into a list.)
  mirval16_run(/usr/bin/python3 -c
    "import mirval16\nprint(mirval16.__file__)\nprint(mirval16.lngdateadd('m', 1, 36556))")
  unset(ENV{PYTHONPATH})
  string(STRIP "${output}" output)
  string(REPLACE "\n" ";" output "${output}")
  list(GET output 0 module_file)
  list(GET output 1 answer)
  if(NOT module_file STREQUAL "${root}/${python_dir}/mirval16/__init__.py")
    message(FATAL_ERROR "/usr/bin/python3 imported ${module_file}, not ${package_python}'s")
  endif()
  expect("python3 with ${package_python}: lngdateadd('m', 1, 36556)" "${answer}" 36585)
  message(STATUS "${package_python}: /usr/bin/python3 imports ${module_file} and answers ${answer}")
endif()
if(r IN_LIST hosts)
  # Debian's R, whose ABI the package depends on, with the scratch root's
  # folder of R packages as its one library besides R's own.  (Lines, not
  # semicolons, which would split the argument into a list.)
  mirval16_run(/usr/bin/Rscript --vanilla -e
    "library(mirval16, lib.loc = commandArgs(TRUE)[[1]])\ncat(find.package('mirval16'), format(lngdateadd('m', 1, as.Date('2000-01-31'))), sep = '\\n')"
    "${root}/usr/lib/R/site-library")
  string(STRIP "${output}" output)
  string(REPLACE "\n" ";" output "${output}")
  list(GET output 0 package_dir)
  list(GET output 1 answer)
  if(NOT package_dir STREQUAL "${root}/${r_dir}")
    message(FATAL_ERROR "/usr/bin/Rscript loaded ${package_dir}, not ${package_r}'s")
  endif()
  expect("Rscript with ${package_r}: lngdateadd('m', 1, as.Date('2000-01-31'))" "${answer}" 2000-02-29)
  message(STATUS "${package_r}: /usr/bin/Rscript loads ${package_dir} and answers ${answer}")
endif()
if(postgresql IN_LIST hosts)
  # The server that the package depends on (Debian: /usr/lib/postgresql/N),
  # run from a private copy into which the package's tree is copied, as
  # dpkg would install it; it finds its share and lib folders relative to
  # its binaries.
  find_program(PG_CONFIG pg_config HINTS "/usr/lib/postgresql/${pg_major}/bin" NO_DEFAULT_PATH)
  if(NOT PG_CONFIG)
    message(FATAL_ERROR "no pg_config of PostgreSQL ${pg_major} for ${package_postgresql}")
  endif()
  foreach(option bindir sharedir pkglibdir)
    mirval16_run("${PG_CONFIG}" --${option})
    string(STRIP "${output}" pg_${option})
  endforeach()
  set(ENV{MIRVAL16_PG_STATE} "${WORK}/postgresql")
  set(ENV{MIRVAL16_PG_BINDIR} "${pg_bindir}")
  set(ENV{MIRVAL16_PG_SHAREDIR} "${pg_sharedir}")
  set(ENV{MIRVAL16_PG_PKGLIBDIR} "${pg_pkglibdir}")
  set(ENV{MIRVAL16_PG_REGRESS} "${pg_pkglibdir}/pgxs/src/test/regress/pg_regress")
  set(ENV{MIRVAL16_PG_MODULE_DEST} "${pg_pkglibdir}")
  set(ENV{MIRVAL16_PG_EXTENSION_DEST} "${pg_sharedir}/extension")
  set(ENV{MIRVAL16_PG_TESTS} "${PG_TESTS}")
  set(ENV{MIRVAL16_PG_PACKAGE_ROOT} "${root}")
  execute_process(COMMAND "${PG_TEST}" start RESULT_VARIABLE started
    OUTPUT_VARIABLE start_output ERROR_VARIABLE start_output)
  set(ran 1)
  if(started EQUAL 0 AND NOT start_output MATCHES "SKIPPED: ")
    # trusted.sql: a database owner who is no superuser creates the
    # extension, queries it and drops it.
    execute_process(COMMAND "${PG_TEST}" run trusted RESULT_VARIABLE ran
      OUTPUT_VARIABLE run_output ERROR_VARIABLE run_output)
  endif()
  execute_process(COMMAND "${PG_TEST}" stop OUTPUT_QUIET ERROR_QUIET)  # even after a failure
  if(NOT started EQUAL 0 OR start_output MATCHES "SKIPPED: ")
    message(FATAL_ERROR "the PostgreSQL server with ${package_postgresql} did not start:\n${start_output}")
  endif()
  if(NOT ran EQUAL 0)
    message(FATAL_ERROR "CREATE EXTENSION from ${package_postgresql} failed:\n${run_output}")
  endif()
  message(STATUS "${package_postgresql}: PostgreSQL ${pg_major} run with the package's files: "
    "a database owner without superuser ran CREATE EXTENSION mirval16, a query, DROP EXTENSION")
endif()

# dpkg removes every file it installed.
if(uid STREQUAL "0")
  set(host_packages "")
  foreach(host IN LISTS hosts)
    list(APPEND host_packages "${package_${host}}")
  endforeach()
  mirval16_run(${dpkg} --remove ${host_packages} mirval16-tools libmirval16-dev "${runtime_package}")
  file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
  if(left)
    message(FATAL_ERROR "left in the scratch root after dpkg --remove: ${left}")
  endif()
  message(STATUS "dpkg --root removed the packages, and every file with them")
endif()

# 5. The tarball, moved after unpacking: the tool finds its library
# through its RUNPATH, a program builds with pkg-config.
set(moved "${WORK}/moved")
file(RENAME "${unpacked}/${top}" "${moved}")
mirval16_run("${moved}/bin/mirval16" serial 2000-02-29)
string(STRIP "${output}" serial)
expect("mirval16 serial 2000-02-29 from the tarball" "${serial}" 36585)
set(ENV{PKG_CONFIG_PATH} "${moved}/${LIBDIR}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${moved}/${LIBDIR}/pkgconfig")
mirval16_run("${PKG_CONFIG}" --cflags --libs mirval16)
separate_arguments(flags UNIX_COMMAND "${output}")
mirval16_run("${C_COMPILER}" "${consumer_c}" -o "${WORK}/with-tarball" ${flags})
set(ENV{LD_LIBRARY_PATH} "${moved}/${LIBDIR}")
check_program("pkg-config, the tarball" "${WORK}/with-tarball")
unset(ENV{LD_LIBRARY_PATH})
# docs/c.md: CMAKE_PREFIX_PATH set to the unpacked folder finds the package.
mirval16_run("${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${WORK}/tarball-cmake" -G "${GENERATOR}"
  "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_PREFIX_PATH=${moved}" -DCMAKE_BUILD_TYPE=Release)
mirval16_run("${CMAKE_COMMAND}" --build "${WORK}/tarball-cmake")
check_program("find_package, the tarball" "${WORK}/tarball-cmake/consumer")
