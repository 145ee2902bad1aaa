# cmake -DDEF=<MIRVAL16.def> -DNM=<nm> -DOBJECTS=<object>|<object>...
#       -DSTDCALL=<ON|OFF> -DOUTPUT=<linker .def> [-DIMPORT_OUTPUT=<.def>]
#       -P Mirval16WindowsDef.cmake
#
# Writes the module-definition file that the MinGW linker and dlltool get
# for MIRVAL16.DLL: the header lines of MIRVAL16.def (LIBRARY, DESCRIPTION)
# and its EXPORTS with each name as the library's objects define it.
#
# In the 32-bit build the exports use __stdcall, whose symbols carry the
# size of the arguments, "_DATETOLONG@4"; the def names them DATETOLONG@4
# and the link strips the suffix again (--kill-at), so the DLL exports the
# plain name while the import library keeps the decorated symbol that a
# caller compiled with mirval16.h refers to.  The sizes are read from the
# objects, so the def file stays the one list of names.  With STDCALL ON an
# export without such a suffix is an error: it would not be __stdcall.
#
# IMPORT_OUTPUT, when given, gets the same list without the DESCRIPTION
# line, which llvm-dlltool does not read: the input of MIRVAL16.lib.
include("${CMAKE_CURRENT_LIST_DIR}/Mirval16Exports.cmake")
mirval16_read_def("${DEF}" names ordinals)

string(REPLACE "|" ";" objects "${OBJECTS}")
execute_process(
  COMMAND "${NM}" --defined-only --extern-only --format=posix ${objects}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on the library's objects")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")

set(text "; Generated from MIRVAL16.def; do not edit.\n")
set(import_text "${text}")
file(STRINGS "${DEF}" lines)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ";.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "EXPORTS")
    break()
  endif()
  if(NOT line STREQUAL "")
    string(APPEND text "${line}\n")
    if(NOT line MATCHES "^DESCRIPTION[ \t]")
      string(APPEND import_text "${line}\n")
    endif()
  endif()
endforeach()
string(APPEND text "EXPORTS\n")
set(exports "")

foreach(name ordinal IN ZIP_LISTS names ordinals)
  set(found "")
  foreach(symbol IN LISTS symbols)
    # "_NAME@16 T 0000..." (32-bit, __stdcall) or "NAME T 0000..." (64-bit).
    if(symbol MATCHES "^_?(${name}(@[0-9]+)?) T ")
      set(found "${CMAKE_MATCH_1}")
      set(suffix "${CMAKE_MATCH_2}")
      break()
    endif()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "MIRVAL16.def exports ${name}, which no object of the library defines")
  endif()
  if(STDCALL AND suffix STREQUAL "")
    message(FATAL_ERROR "${name} is not __stdcall in the 32-bit build (symbol ${found})")
  endif()
  string(APPEND exports "    ${found} @${ordinal}\n")
endforeach()
string(APPEND text "${exports}")
string(APPEND import_text "EXPORTS\n${exports}")

# Rewritten only when it changes, so that an unchanged list relinks nothing.
function(write_if_changed file content)
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${file}" "${content}")
  endif()
endfunction()
write_if_changed("${OUTPUT}" "${text}")
if(IMPORT_OUTPUT)
  write_if_changed("${IMPORT_OUTPUT}" "${import_text}")
endif()
