# cmake -DLIBRARY=<MIRVAL16.lib> -DARCH=<x86_64|i686> -DDEF=<MIRVAL16.def>
#       -DNM=<llvm-nm> -DREADOBJ=<llvm-readobj> -DINCLUDE_DIR=<folder of mirval16.h>
#       [-DCLANG=<clang> -DCALLER=<msvc_caller.c> [-DLLD_LINK=<lld-link>]]
#       -DSCRATCH=<folder> -P CheckCoffImportLibrary.cmake
#
# Checks MIRVAL16.lib, the import library for link.exe and lld-link, the
# way those linkers read it, and fails with every difference found:
#
# 1. Its members, read from the archive: one short import object (the form
#    link.exe makes) per name of MIRVAL16.def and no other, each for the
#    machine of ARCH, importing code from MIRVAL16.DLL, with the def's
#    ordinal as its hint.  64-bit: the symbol is the name, imported as it
#    is.  32-bit: the symbol is the __stdcall one, _NAME@<argument bytes>,
#    with the name type "undecorate", so that the program imports NAME.
# 2. llvm-nm: the library defines exactly those symbols and their __imp_
#    pointers, besides the import descriptor of MIRVAL16.DLL.
# 3. With CLANG: CALLER compiled for the MSVC ABI against mirval16.h needs
#    exactly those symbols, so the @<bytes> are the ones a 32-bit MSVC
#    caller of the header links against.
# 4. With LLD_LINK as well: lld-link links that caller with MIRVAL16.lib
#    alone, and the program's import table (llvm-readobj --coff-imports)
#    names MIRVAL16.DLL only, with every name of the def and its ordinal.
#    The program is left in SCRATCH beside a copy of the DLL next to
#    LIBRARY, for Windows.<arch>.LldLinkHost to run under Wine.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Mirval16Exports.cmake")
mirval16_read_def("${DEF}" names ordinals)

if(ARCH STREQUAL "x86_64")
  set(machine 8664)  # IMAGE_FILE_MACHINE_AMD64
  set(triple x86_64-pc-windows-msvc)
elseif(ARCH STREQUAL "i686")
  set(machine 014c)  # IMAGE_FILE_MACHINE_I386
  set(triple i686-pc-windows-msvc)
else()
  message(FATAL_ERROR "ARCH is x86_64 or i686, not '${ARCH}'")
endif()
set(errors "")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

# --- 3 first: the symbols a caller compiled against mirval16.h needs -------
set(caller_symbols "")
if(CLANG)
  set(object "${SCRATCH}/msvc_caller.obj")
  execute_process(
    COMMAND "${CLANG}" --target=${triple} -ffreestanding -fno-builtin -O2 -Wall -Wextra -Werror
            -I "${INCLUDE_DIR}" -c "${CALLER}" -o "${object}"
    RESULT_VARIABLE result ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CLANG} --target=${triple} cannot compile ${CALLER}:\n${output}")
  endif()
  execute_process(COMMAND "${NM}" --undefined-only --format=posix "${object}"
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  string(REGEX MATCHALL "[^\n ]+ U" lines "${output}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " U$" "" symbol "${line}")
    list(APPEND caller_symbols "${symbol}")
  endforeach()
endif()

# --- 1: the archive's members -------------------------------------------------
file(READ "${LIBRARY}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")

# bytes_at(<offset> <count> <var>): <count> bytes from <offset>, as hex.
macro(bytes_at offset count var)
  math(EXPR _from "(${offset}) * 2")
  math(EXPR _length "(${count}) * 2")
  string(SUBSTRING "${hex}" ${_from} ${_length} ${var})
endmacro()
# little_endian(<offset> <count> <var>): an unsigned little-endian number.
function(little_endian offset count var)
  bytes_at(${offset} ${count} bytes)
  set(swapped "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last})
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${bytes}" ${at} 2 byte)
    string(PREPEND swapped "${byte}")
  endforeach()
  math(EXPR value "0x${swapped}")
  set(${var} ${value} PARENT_SCOPE)
endfunction()
# c_string(<offset> <var> <end-var>): the NUL-terminated ASCII text at offset.
function(c_string offset var end_var)
  set(text "")
  set(at ${offset})
  while(at LESS size)
    bytes_at(${at} 1 byte)
    math(EXPR at "${at} + 1")
    if(byte STREQUAL "00")
      break()
    endif()
    math(EXPR code "0x${byte}")
    string(ASCII ${code} char)
    string(APPEND text "${char}")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
  set(${end_var} ${at} PARENT_SCOPE)
endfunction()

bytes_at(0 8 magic)
if(NOT magic STREQUAL "213c617263683e0a")  # "!<arch>\n"
  message(FATAL_ERROR "${LIBRARY} is no archive")
endif()
set(offset 8)
set(members "")  # symbol|ordinal|name type|type|DLL, one per short import object
set(other_objects 0)
while(offset LESS size)
  # The member header: the size is 10 decimal ASCII digits at byte 48.
  set(member_size "")
  foreach(i RANGE 48 57)
    bytes_at(${offset}+${i} 1 byte)
    if(byte MATCHES "^3([0-9])$")
      string(APPEND member_size "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # The linker members ("/") and the long names ("//") come first.
  bytes_at(${offset} 2 name_start)
  math(EXPR data "${offset} + 60")
  bytes_at(${data} 4 signature)
  if(signature STREQUAL "0000ffff")
    # IMPORT_OBJECT_HEADER: Sig1, Sig2, Version, Machine, TimeDateStamp,
    # SizeOfData, OrdinalHint, then Type in bits 0-1 and NameType in 2-4.
    bytes_at(${data}+6 1 machine_low)
    bytes_at(${data}+7 1 machine_high)
    little_endian(${data}+16 2 hint)
    little_endian(${data}+18 2 type_bits)
    math(EXPR type "${type_bits} & 3")
    math(EXPR name_type "(${type_bits} >> 2) & 7")
    math(EXPR text_at "${data} + 20")
    c_string(${text_at} symbol dll_at)
    c_string(${dll_at} dll ignored)
    if(NOT "${machine_high}${machine_low}" STREQUAL machine)
      string(APPEND errors "${symbol}: machine 0x${machine_high}${machine_low}, not 0x${machine} (${ARCH})\n")
    endif()
    list(APPEND members "${symbol}|${hint}|${name_type}|${type}|${dll}")
  elseif(NOT name_start MATCHES "^2f(20|2f)$")
    math(EXPR other_objects "${other_objects} + 1")
  endif()
  math(EXPR offset "${data} + ${member_size} + (${member_size} % 2)")
endwhile()

set(name_type_name 1)        # IMPORT_OBJECT_NAME: imported as the symbol reads
set(name_type_undecorate 3)  # IMPORT_OBJECT_NAME_UNDECORATE: _NAME@N imports NAME
set(expected_symbols "")
foreach(name ordinal IN ZIP_LISTS names ordinals)
  if(ARCH STREQUAL "x86_64")
    set(pattern "^(${name})\\|")
    set(want_name_type ${name_type_name})
  else()
    set(pattern "^(_${name}@[0-9]+)\\|")
    set(want_name_type ${name_type_undecorate})
  endif()
  set(found "${members}")
  list(FILTER found INCLUDE REGEX "${pattern}")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    string(APPEND errors "${name}: ${count} members with a symbol ${pattern}, not one\n")
    continue()
  endif()
  list(REMOVE_ITEM members "${found}")
  string(REPLACE "|" ";" fields "${found}")
  list(GET fields 0 symbol)
  list(GET fields 1 hint)
  list(GET fields 2 name_type)
  list(GET fields 3 type)
  list(GET fields 4 dll)
  list(APPEND expected_symbols "${symbol}")
  if(NOT hint EQUAL ordinal)
    string(APPEND errors "${symbol}: hint ${hint}, but MIRVAL16.def gives ${name} ordinal ${ordinal}\n")
  endif()
  if(NOT name_type EQUAL want_name_type)
    string(APPEND errors "${symbol}: name type ${name_type}, not ${want_name_type}: the program would not import ${name}\n")
  endif()
  if(NOT type EQUAL 0)
    string(APPEND errors "${symbol}: import type ${type}, not code (0)\n")
  endif()
  if(NOT dll STREQUAL "MIRVAL16.DLL")
    string(APPEND errors "${symbol}: imports from '${dll}', not MIRVAL16.DLL\n")
  endif()
endforeach()
if(NOT members STREQUAL "")
  string(APPEND errors "members for names MIRVAL16.def does not list: ${members}\n")
endif()
# Besides the linker members: the import descriptor, the null descriptor and
# the null thunk of MIRVAL16.DLL.
if(NOT other_objects EQUAL 3)
  string(APPEND errors "${other_objects} objects besides the import members, not the 3 of the import descriptor\n")
endif()

# --- 2: llvm-nm's view of the same -------------------------------------------
execute_process(COMMAND "${NM}" --defined-only --format=posix "${LIBRARY}"
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  string(APPEND errors "${NM} cannot read ${LIBRARY}\n")
endif()
string(REGEX MATCHALL "\n[^\n ]+ [A-Za-z] " lines "\n${output}")
set(defined "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n([^ ]+) .*$" "\\1" symbol "${line}")
  # Section symbols (.idata$N) are the descriptor's own.
  if(NOT symbol MATCHES "^[.]|^__IMPORT_DESCRIPTOR_MIRVAL16$|^__NULL_IMPORT_DESCRIPTOR$|MIRVAL16_NULL_THUNK_DATA$")
    list(APPEND defined "${symbol}")
  endif()
endforeach()
set(want "")
foreach(symbol IN LISTS expected_symbols)
  list(APPEND want "${symbol}" "__imp_${symbol}")
endforeach()
list(SORT want)
list(SORT defined)
if(NOT defined STREQUAL want)
  string(APPEND errors "llvm-nm: the library defines ${defined}\n  expected ${want}\n")
endif()

# --- 3: the caller's needs, met -----------------------------------------------
if(CLANG)
  list(SORT caller_symbols)
  set(sorted_expected "${expected_symbols}")
  list(SORT sorted_expected)
  if(NOT caller_symbols STREQUAL sorted_expected)
    string(APPEND errors "a caller of mirval16.h for ${triple} needs ${caller_symbols}\n  MIRVAL16.lib has ${sorted_expected}\n")
  endif()
else()
  message("note: no clang; the symbols are not compared with those of an MSVC-ABI caller")
endif()

# --- 4: lld-link, and the import table it writes ------------------------------
if(CLANG AND LLD_LINK)
  set(program "${SCRATCH}/mirval16-msvc-caller.exe")
  execute_process(
    COMMAND "${LLD_LINK}" /nologo /nodefaultlib /entry:start /subsystem:console
            "/out:${program}" "${object}" "${LIBRARY}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(APPEND errors "lld-link cannot link the caller with MIRVAL16.lib alone:\n${output}\n")
  else()
    get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
    file(COPY_FILE "${library_dir}/MIRVAL16.DLL" "${SCRATCH}/MIRVAL16.DLL")
    execute_process(COMMAND "${READOBJ}" --coff-imports "${program}"
      OUTPUT_VARIABLE output RESULT_VARIABLE result)
    string(REGEX MATCHALL "Name: [^\n]+" dlls "${output}")
    string(REGEX MATCHALL "Symbol: [^\n]+" imports "${output}")
    string(REPLACE "Symbol: " "" imports "${imports}")
    string(REGEX REPLACE " \\(([0-9]+)\\)" "@\\1" imports "${imports}")
    set(want "")
    foreach(name ordinal IN ZIP_LISTS names ordinals)
      list(APPEND want "${name}@${ordinal}")
    endforeach()
    list(SORT want)
    list(SORT imports)
    if(NOT dlls STREQUAL "Name: MIRVAL16.DLL")
      string(APPEND errors "the lld-link program imports from ${dlls}, not MIRVAL16.DLL alone\n")
    endif()
    if(NOT imports STREQUAL want)
      string(APPEND errors "the lld-link program imports (name@hint) ${imports}\n  MIRVAL16.def: ${want}\n")
    endif()
  endif()
else()
  message("note: no lld-link; the library is not linked")
endif()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${LIBRARY} (${ARCH}):\n${errors}")
endif()
list(LENGTH expected_symbols count)
message(STATUS "${LIBRARY}: ${count} short import members, symbols ${expected_symbols}, hints the ordinals of MIRVAL16.def")
