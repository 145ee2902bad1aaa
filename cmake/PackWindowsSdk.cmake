# cmake -DSOURCE_DIR=<source tree> -DWINDOWS_DIR=<folder of the cross builds>
#       -DVERSION_HEADER=<mirval16_version.h> -DVERSION=<x.y.z>
#       -DZIP=<zip program> -DOUTPUT=<zip> -P PackWindowsSdk.cmake
#
# Packs the Windows SDK zip from the two MinGW-w64 cross builds
# (WINDOWS_DIR/x86_64 and WINDOWS_DIR/i686) and the source tree:
#
#   mirval16-<version>-windows/
#     README.txt                          windows/README.txt.in, CR LF lines
#     LICENSE  MIRVAL16.def
#     include/mirval16.h  mirval16.hpp  mirval16_version.h
#     x86_64/ and i686/: MIRVAL16.DLL  MIRVAL16.lib  libMIRVAL16.dll.a
#
# With SOURCE_DATE_EPOCH set, every entry carries that time, and as the
# entries are in a fixed order and without extra fields, the same inputs
# give the same zip, byte for byte.  A missing input
# fails the packing: no zip goes out with a hole in it.
cmake_minimum_required(VERSION 3.25)

set(top "mirval16-${VERSION}-windows")
get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
set(stage "${output_dir}/windows-sdk-stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/${top}/include")

set(entries "")
function(add_entry from to)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "cannot pack ${to}: ${from} does not exist")
  endif()
  get_filename_component(folder "${stage}/${top}/${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${from}" "${stage}/${top}/${to}")
  list(APPEND entries "${top}/${to}")
  set(entries "${entries}" PARENT_SCOPE)
endfunction()

set(PROJECT_VERSION "${VERSION}")
configure_file("${SOURCE_DIR}/windows/README.txt.in" "${stage}/README.txt" @ONLY NEWLINE_STYLE CRLF)
add_entry("${stage}/README.txt" README.txt)
add_entry("${SOURCE_DIR}/LICENSE" LICENSE)
add_entry("${SOURCE_DIR}/MIRVAL16.def" MIRVAL16.def)
add_entry("${SOURCE_DIR}/include/mirval16.h" include/mirval16.h)
add_entry("${SOURCE_DIR}/include/mirval16.hpp" include/mirval16.hpp)
add_entry("${VERSION_HEADER}" include/mirval16_version.h)
foreach(arch x86_64 i686)
  foreach(file MIRVAL16.DLL MIRVAL16.lib libMIRVAL16.dll.a)
    add_entry("${WINDOWS_DIR}/${arch}/src/${file}" ${arch}/${file})
  endforeach()
endforeach()

# zip -X stores no extra fields (uid, gid, access and change times), only
# the DOS time of each file, taken in UTC.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  foreach(entry IN LISTS entries)
    execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${stage}/${entry}"
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cannot set the time of ${entry}")
    endif()
  endforeach()
endif()
set(ENV{TZ} UTC)
file(REMOVE "${OUTPUT}.part")
execute_process(
  COMMAND "${ZIP}" -X -D -q -9 "${OUTPUT}.part" -- ${entries}
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "packing ${OUTPUT} failed")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
file(REMOVE_RECURSE "${stage}")
list(LENGTH entries count)
message(STATUS "${OUTPUT}: ${count} files")
