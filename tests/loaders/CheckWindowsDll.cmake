# cmake -DDLL=<MIRVAL16.DLL> -DDEF=<MIRVAL16.def> -DOBJDUMP=<objdump>
#       -P CheckWindowsDll.cmake
#
# Reads the PE headers of the DLL with objdump -p and fails unless it
# exports exactly the names of MIRVAL16.def, undecorated, with their
# ordinals and ordinal base 2, and imports only from Windows' own DLLs (no
# C++ runtime, libgcc or winpthread DLL beside it).
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Exports.cmake")
mirval16_read_def("${DEF}" names ordinals)

execute_process(COMMAND "${OBJDUMP}" -p "${DLL}"
  OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()
string(REPLACE "\n" ";" lines "${dump}")

set(errors "")
set(base "")
set(exported "")
set(imports "")
set(in_names FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^Ordinal Base[ \t]+([0-9]+)")
    set(base "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(in_names TRUE)
  elseif(in_names AND line MATCHES "^[ \t]+\\[ *([0-9]+)\\] (.+)$")
    math(EXPR ordinal "${base} + ${CMAKE_MATCH_1}")
    list(APPEND exported "${CMAKE_MATCH_2}@${ordinal}")
  elseif(in_names)
    set(in_names FALSE)
  endif()
  if(line MATCHES "DLL Name: (.+)$")
    list(APPEND imports "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(expected "")
foreach(name ordinal IN ZIP_LISTS names ordinals)
  list(APPEND expected "${name}@${ordinal}")
endforeach()
list(SORT expected)
list(SORT exported)
if(NOT base STREQUAL "2")
  string(APPEND errors "ordinal base is '${base}', not 2\n")
endif()
if(NOT exported STREQUAL expected)
  string(APPEND errors "exports (name@ordinal): ${exported}\nMIRVAL16.def:             ${expected}\n")
endif()

# Windows' own DLLs; anything else would have to ship beside MIRVAL16.DLL.
set(system_dlls kernel32.dll msvcrt.dll ntdll.dll user32.dll advapi32.dll)
foreach(import IN LISTS imports)
  string(TOLOWER "${import}" lower)
  if(NOT lower IN_LIST system_dlls AND NOT lower MATCHES "^api-ms-win-")
    string(APPEND errors "imports from ${import}, which is not a Windows DLL\n")
  endif()
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${DLL}:\n${errors}")
endif()
list(LENGTH exported count)
message(STATUS "${DLL} exports the ${count} names of MIRVAL16.def by ordinal from 2 and imports only ${imports}")
