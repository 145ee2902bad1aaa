# cmake -DZIP=<mirval16-x.y.z-windows.zip> -DVERSION=<x.y.z> -DSOURCE_DIR=<source tree>
#       -DWINDOWS_DIR=<folder of the cross builds> -DVERSION_HEADER=<mirval16_version.h>
#       -DREADOBJ=<llvm-readobj> -DSCRATCH=<folder> -P CheckWindowsSdk.cmake
#
# Unpacks the Windows SDK zip into SCRATCH and fails unless it holds
# exactly the files it should, under one top folder: each the same bytes as
# the file it was packed from (the DLLs and import libraries of the cross
# builds, the headers, MIRVAL16.def, LICENSE), each DLL and import library
# built for the machine of its folder (a 32-bit DLL in x86_64/ would load
# nowhere), and a README in CR LF lines that names this version.  The
# import libraries themselves are checked by CheckCoffImportLibrary.cmake
# on the unpacked copy.
cmake_minimum_required(VERSION 3.25)

set(top "mirval16-${VERSION}-windows")
set(expected
  LICENSE MIRVAL16.def README.txt
  include/mirval16.h include/mirval16.hpp include/mirval16_version.h)
set(packed_from
  "${SOURCE_DIR}/LICENSE" "${SOURCE_DIR}/MIRVAL16.def" ""
  "${SOURCE_DIR}/include/mirval16.h" "${SOURCE_DIR}/include/mirval16.hpp" "${VERSION_HEADER}")
foreach(arch x86_64 i686)
  foreach(file MIRVAL16.DLL MIRVAL16.lib libMIRVAL16.dll.a)
    list(APPEND expected ${arch}/${file})
    list(APPEND packed_from "${WINDOWS_DIR}/${arch}/src/${file}")
  endforeach()
endforeach()

set(errors "")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${ZIP}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read ${ZIP}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
list(FILTER listing EXCLUDE REGEX "/$")  # folder entries, if any
set(want "")
foreach(file IN LISTS expected)
  list(APPEND want "${top}/${file}")
endforeach()
list(SORT want)
set(have "${listing}")
list(SORT have)
if(NOT have STREQUAL want)
  set(extra "${have}")
  list(REMOVE_ITEM extra ${want})
  set(missing "${want}")
  list(REMOVE_ITEM missing ${have})
  string(APPEND errors "entries missing: ${missing}\nentries not expected: ${extra}\n")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${ZIP}"
  WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()
# A second, independent reader of the archive, where one is installed.
find_program(UNZIP unzip NO_CACHE)
if(UNZIP)
  execute_process(COMMAND "${UNZIP}" -tq "${ZIP}" RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    string(APPEND errors "unzip -t: ${output}\n")
  endif()
endif()

foreach(file from IN ZIP_LISTS expected packed_from)
  set(unpacked "${SCRATCH}/${top}/${file}")
  if(NOT EXISTS "${unpacked}" OR from STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${unpacked}" "${from}"
    RESULT_VARIABLE different)
  if(different)
    string(APPEND errors "${file} differs from ${from}\n")
  endif()
endforeach()

# The machine of each DLL and import library, from its COFF headers.
set(machine_x86_64 "IMAGE_FILE_MACHINE_AMD64|COFF-x86-64")
set(machine_i686 "IMAGE_FILE_MACHINE_I386|COFF-i386")
foreach(arch x86_64 i686)
  foreach(file MIRVAL16.DLL MIRVAL16.lib)
    set(unpacked "${SCRATCH}/${top}/${arch}/${file}")
    if(NOT EXISTS "${unpacked}")
      continue()
    endif()
    execute_process(COMMAND "${READOBJ}" --file-headers "${unpacked}"
      OUTPUT_VARIABLE headers RESULT_VARIABLE result)
    string(REGEX MATCHALL "IMAGE_FILE_MACHINE_[A-Z0-9]+|COFF-[a-z0-9-]+" machines "${headers}")
    list(REMOVE_DUPLICATES machines)
    list(REMOVE_ITEM machines COFF-import-file)  # the members of an import library
    set(wrong "${machines}")
    list(FILTER wrong EXCLUDE REGEX "^(${machine_${arch}})$")
    if(NOT result EQUAL 0 OR machines STREQUAL "" OR NOT wrong STREQUAL "")
      string(APPEND errors "${arch}/${file} is built for ${machines}, not ${arch}\n")
    endif()
  endforeach()
endforeach()

set(readme "${SCRATCH}/${top}/README.txt")
if(EXISTS "${readme}")
  # ASCII, and every LF (0a) after a CR (0d), as Windows' editors of old
  # need.  (file(READ) as text drops the CRs, so the bytes are read.)  In
  # ASCII, bytes 00..7f, no 0d0a or 0a can match across two bytes.
  file(READ "${readme}" bytes HEX)
  string(REPLACE "0d0a" "" without_crlf "${bytes}")
  string(FIND "${without_crlf}" "0a" bare_lf)
  if(NOT bytes MATCHES "^([0-7][0-9a-f])+$")
    string(APPEND errors "README.txt is not ASCII\n")
  elseif(bytes STREQUAL without_crlf OR NOT bare_lf EQUAL -1)
    string(APPEND errors "README.txt does not end its lines with CR LF\n")
  endif()
  file(READ "${readme}" text)
  if(NOT text MATCHES "MIRVAL16 ${VERSION} for Windows" OR text MATCHES "@[A-Z_]+@")
    string(APPEND errors "README.txt does not name version ${VERSION}, or holds an unset @VARIABLE@\n")
  endif()
endif()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${ZIP}:\n${errors}")
endif()
list(LENGTH expected count)
message(STATUS "${ZIP}: the ${count} files of the SDK, as built, for their machines; unpacked in ${SCRATCH}")
