# cmake -DSOURCE_DIR=<source tree> -DWORK=<scratch folder> -DCASE=<case>
#       -DGENERATOR=<generator> -DC_COMPILER=<cc> -DCXX_COMPILER=<c++>
#       -P RunPostgreSQLWithoutHeaders.cmake
#
# Configures and builds MIRVAL16 with a fake pg_config (MIRVAL16_PG_CONFIG):
#   NoServerHeaders  it answers as a server installed without its headers
#                    does: an --includedir-server folder with no postgres.h
#   FailingPgConfig  it fails whatever it is asked
# Both steps must pass, the configure step must say in one line that the
# PostgreSQL extension is skipped and why, and the build must have no
# PostgreSQL module.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Run.cmake")

file(REMOVE_RECURSE "${WORK}")
set(fake "${WORK}/bin/pg_config")
set(headers "${WORK}/include/server")
file(MAKE_DIRECTORY "${headers}" "${WORK}/bin")
if(CASE STREQUAL "NoServerHeaders")
  # The folders of a real pg_config, with nothing in the header folder.
  file(WRITE "${fake}" "#!/bin/sh
case \"$1\" in
  --version) echo 'PostgreSQL 15.0' ;;
  --includedir-server) echo '${headers}' ;;
  --bindir) echo '${WORK}/bin' ;;
  --pkglibdir|--sharedir) echo '${WORK}/lib' ;;
  *) echo '' ;;
esac
")
  set(expected "PostgreSQL extension: not built, no postgres.h in ${headers}, the server headers that ${fake} names \\(Debian: postgresql-server-dev-15\\)")
elseif(CASE STREQUAL "FailingPgConfig")
  file(WRITE "${fake}" "#!/bin/sh\necho 'pg_config: could not find own program executable' >&2\nexit 1\n")
  set(expected "PostgreSQL extension: not built, ${fake} does not answer --version and --includedir-server")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
file(CHMOD "${fake}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(build "${WORK}/build")
mirval16_run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
  "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release
  "-DMIRVAL16_PG_CONFIG=${fake}" -DMIRVAL16_BUILD_TESTS=OFF -DMIRVAL16_BUILD_PYTHON=OFF
  -DMIRVAL16_BUILD_EXAMPLES=OFF -DMIRVAL16_BUILD_TOOLS=OFF)
string(REGEX MATCHALL "[^\n]*PostgreSQL[^\n]*" lines "${output}")
if(NOT lines MATCHES "^-- ${expected}$")
  message(FATAL_ERROR "${CASE}: the configure step said\n  ${lines}\nand not\n  ${expected}")
endif()
if(NOT output MATCHES "postgresql: skipped: ")
  message(FATAL_ERROR "${CASE}: the hosts of the build do not list postgresql as skipped:\n${output}")
endif()
message(STATUS "${CASE}: ${lines}")
mirval16_run("${CMAKE_COMMAND}" --build "${build}")
if(EXISTS "${build}/sql/postgresql/mirval16.so")
  message(FATAL_ERROR "${CASE}: a PostgreSQL module was built")
endif()
