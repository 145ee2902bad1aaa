# Reads MIRVAL16.def, the one list of exported names and ordinals, and
# writes what each linker needs from it.
#
#   mirval16_read_def(<def-file> <names-var> <ordinals-var>)
#   mirval16_write_version_script(<def-file> <output>)
#
# A line of the EXPORTS section has the form "NAME @ordinal"; a ';' starts
# a comment.

function(mirval16_read_def def_file names_var ordinals_var)
  file(STRINGS "${def_file}" lines)
  set(names "")
  set(ordinals "")
  set(in_exports FALSE)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ";.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(line STREQUAL "EXPORTS")
      set(in_exports TRUE)
      continue()
    endif()
    if(NOT in_exports)
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]+@([0-9]+)$")
      message(FATAL_ERROR "${def_file}: cannot read export line '${line}'")
    endif()
    list(APPEND names "${CMAKE_MATCH_1}")
    list(APPEND ordinals "${CMAKE_MATCH_2}")
  endforeach()
  if(names STREQUAL "")
    message(FATAL_ERROR "${def_file}: no exports")
  endif()
  set(${names_var} "${names}" PARENT_SCOPE)
  set(${ordinals_var} "${ordinals}" PARENT_SCOPE)
endfunction()

function(mirval16_write_version_script def_file output)
  mirval16_read_def("${def_file}" names ordinals)
  # An anonymous version node: the names are exported unversioned, and no
  # version symbol is added to the dynamic symbol table.
  set(text "/* Generated from MIRVAL16.def; do not edit. */\n{\n  global:\n")
  foreach(name IN LISTS names)
    string(APPEND text "    ${name};\n")
  endforeach()
  string(APPEND text "  local:\n    *;\n};\n")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
endfunction()

# mirval16_write_export_table(<def-file> <output>)
#
# Writes a C header with the names and ordinals of the def file, for the
# test hosts that resolve every export by name and by ordinal:
#   MIRVAL16_EXPORT_COUNT, and MIRVAL16_EXPORT_TABLE, the initialiser of an
#   array of { name, ordinal } in the order of the def file.
function(mirval16_write_export_table def_file output)
  mirval16_read_def("${def_file}" names ordinals)
  list(LENGTH names count)
  set(text "/* Generated from MIRVAL16.def; do not edit. */\n")
  string(APPEND text "#define MIRVAL16_EXPORT_COUNT ${count}\n")
  string(APPEND text "#define MIRVAL16_EXPORT_TABLE { \\\n")
  foreach(name ordinal IN ZIP_LISTS names ordinals)
    string(APPEND text "    { \"${name}\", ${ordinal} }, \\\n")
  endforeach()
  string(APPEND text "}\n")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
endfunction()
