# The strings of MIRVAL16.DLL's version resource that do not come from
# project(VERSION), each read from the one file that states it:
#
#   mirval16_read_dll_description(<def-file> <var>)
#     the DESCRIPTION line of MIRVAL16.def ("MIRVAL16.DLL"), which the
#     MinGW linker ignores; the resource's FileDescription carries it.
#   mirval16_read_copyright(<licence-file> <var>)
#     the first "Copyright ..." line of LICENSE, the resource's LegalCopyright.
#
# Either fails the configuration when its line is missing, so that the DLL
# never ships with an empty field.

function(mirval16_read_dll_description def_file var)
  file(STRINGS "${def_file}" lines REGEX "^[ \t]*DESCRIPTION[ \t]")
  list(LENGTH lines count)
  if(NOT count EQUAL 1 OR NOT lines MATCHES "^[ \t]*DESCRIPTION[ \t]+\"([^\"]+)\"[ \t]*(;.*)?$")
    message(FATAL_ERROR "${def_file}: needs one line DESCRIPTION \"<text>\"")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(mirval16_read_copyright licence_file var)
  file(STRINGS "${licence_file}" lines REGEX "^Copyright ")
  if(lines STREQUAL "")
    message(FATAL_ERROR "${licence_file}: no line starts with \"Copyright \"")
  endif()
  list(GET lines 0 line)
  string(STRIP "${line}" line)
  if(line MATCHES "\"")
    message(FATAL_ERROR "${licence_file}: the copyright line may not hold a '\"'")
  endif()
  set(${var} "${line}" PARENT_SCOPE)
endfunction()
