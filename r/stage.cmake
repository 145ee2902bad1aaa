# Stages the source package mirval16 in a folder, ready for `R CMD build`:
# the package's own files (r/) and the library's sources, public headers
# and shared host headers (src/, include/, hosts/) in src/library/, as the
# Python source distribution carries them (python/setup.py).
#
#   cmake -DSOURCE_DIR=<clone> -DPACKAGE_DIR=<folder> -P r/stage.cmake
#
# The version is project(VERSION) of CMakeLists.txt: DESCRIPTION gets it,
# and so does mirval16_version.h, filled from its template as CMake does.
foreach(variable SOURCE_DIR PACKAGE_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "stage.cmake: -D${variable}=... is required")
  endif()
endforeach()

file(READ "${SOURCE_DIR}/CMakeLists.txt" top)
if(NOT top MATCHES "project\\(mirval16[ \t\r\n]+VERSION[ \t]+([0-9]+)\\.([0-9]+)\\.([0-9]+)")
  message(FATAL_ERROR "stage.cmake: no project(mirval16 VERSION x.y.z) in ${SOURCE_DIR}/CMakeLists.txt")
endif()
set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1})
set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2})
set(PROJECT_VERSION_PATCH ${CMAKE_MATCH_3})
set(PROJECT_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")

set(package "${SOURCE_DIR}/r")
file(REMOVE_RECURSE "${PACKAGE_DIR}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}")
file(COPY "${package}/NAMESPACE" "${package}/README.md"
  "${package}/R" "${package}/man" "${package}/tests"
  DESTINATION "${PACKAGE_DIR}")
file(COPY "${package}/src/" DESTINATION "${PACKAGE_DIR}/src" PATTERN "Makevars.in" EXCLUDE)

# DESCRIPTION with the project's version.
file(READ "${package}/DESCRIPTION" description)
string(REGEX REPLACE "\nVersion: [^\n]*" "\nVersion: ${PROJECT_VERSION}" description "${description}")
file(WRITE "${PACKAGE_DIR}/DESCRIPTION" "${description}")

# LICENSE in R's form for "MIT + file LICENSE" (the year and the holder,
# from the library's LICENSE), the whole text beside it as inst/COPYING,
# which the installed package keeps too (R installs LICENSE itself, so a
# second LICENSE in inst/ would be lost to it).
file(STRINGS "${SOURCE_DIR}/LICENSE" copyright REGEX "^Copyright \\(c\\) [0-9]+ ")
if(NOT copyright MATCHES "^Copyright \\(c\\) ([0-9]+) (.+)$")
  message(FATAL_ERROR "stage.cmake: no copyright line in ${SOURCE_DIR}/LICENSE")
endif()
file(WRITE "${PACKAGE_DIR}/LICENSE" "YEAR: ${CMAKE_MATCH_1}\nCOPYRIGHT HOLDER: ${CMAKE_MATCH_2}\n")
configure_file("${SOURCE_DIR}/LICENSE" "${PACKAGE_DIR}/inst/COPYING" COPYONLY)

# The library: its sources as src/CMakeLists.txt compiles them into the
# library's objects (calendar/, interval/, convenience/; DllMain is the
# Windows DLL's alone), the public header, the host headers.
set(library "${PACKAGE_DIR}/src/library")
set(objects "")
foreach(folder calendar interval convenience)
  file(GLOB sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${folder}/*.cpp")
  file(GLOB headers "${SOURCE_DIR}/src/${folder}/*.hpp")
  list(SORT sources)
  list(REMOVE_ITEM sources "calendar/dllmain.cpp")
  file(COPY ${headers} DESTINATION "${library}/src/${folder}")
  foreach(source IN LISTS sources)
    file(COPY "${SOURCE_DIR}/src/${source}" DESTINATION "${library}/src/${folder}")
    string(REGEX REPLACE "\\.cpp$" ".o" object "library/src/${source}")
    string(APPEND objects " \\\n  ${object}")
  endforeach()
endforeach()
file(COPY "${SOURCE_DIR}/include/mirval16.h" DESTINATION "${library}/include")
configure_file("${SOURCE_DIR}/include/mirval16_version.h.in" "${library}/include/mirval16_version.h" @ONLY)
file(GLOB host_headers "${SOURCE_DIR}/hosts/*.h")
file(COPY ${host_headers} DESTINATION "${library}/hosts")

set(LIBRARY_OBJECTS "${objects}")
configure_file("${package}/src/Makevars.in" "${PACKAGE_DIR}/src/Makevars" @ONLY)
